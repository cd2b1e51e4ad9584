// The strays that shamble about outside the town and drop coins when tapped to death. They gather at a steady rate,
// also while the player is away.
#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/ObjectPooler.h"

namespace vosk {

class Character;

class TownZombieManager : public Component {
 public:
  int maxZombie = 10;
  int spawnTerm = 60;
  List<int> zombieIdList;
  List<int> landZombies;  // these rise inside `zombiePatrolRect`
  Ref<SceneObject> zombieParent;
  Rect zombieSpawnRect;
  Rect zombiePatrolRect;  // where the middle of each one's beat lies
  Vec2 patrolAreaSize;

  const List<Ref<Character>>& CurrentZombies() const { return currentZombies; }
  Rect GetPatrolRect(Vec2 position) const { return Rect::Around(position, patrolAreaSize); }
  void DeadZombie(Character& zombie);

 private:
  void OnStart() override;
  void OnDestroy() override { SaveCount(); }
  void OnQuit() override { SaveCount(); }

  int ZombiesToRestore() const;
  void SaveCount() const;
  void Spawn();
  Routine KeepSpawning();

  ObjectPooler<Character> zombiePooler{"Prefabs/Town/zombies/"};
  List<Ref<Character>> currentZombies;
  RoutineHandle spawning;
  bool restored = false;
};

}  // namespace vosk
