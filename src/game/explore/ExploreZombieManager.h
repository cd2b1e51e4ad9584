// The zombies of a trip's map: those that its author placed, and those that come later. An object of the map stands
// for the kind of zombie that it is named after; each such child of this object is a zombie that roams from the start.
#pragma once

#include <memory>
#include <string>

#include "game/foundation/ObjectPooler.h"
#include "game/foundation/Records.h"
#include "game/foundation/Singleton.h"

namespace vosk {

class Character;

class ExploreZombieManager : public Singleton<ExploreZombieManager> {
 public:
  Ref<SceneObject> spawnZombieParent;  // holds the sleeping groups, each named by its number
  Ref<SceneObject> startZombieParent;  // holds whole units, which drop nothing and count as no kill
  Vec2 patrolDistance;                 // the size of the rectangle that a zombie roams

  void Init();
  // An unknown group is ignored.
  void TriggerSpawnZombie(int idx);
  void AllTriggerSpawn();

  // These three are at the area's level.
  void Trap(int zombieId, Vec2 position, Vec2 positionRange, int amount);
  Ref<Character> SpawnZombie(const std::string& path, Vec2 position);
  void SpawnZombie(const std::string& path, Vec2 position, FaceDirection direction);
  // Somewhere in the square that reaches `summonRange` to each side.
  void SummonZombie(int id, int level, Vec2 summonPosition, float summonRange);
  // Until the trip ends, burrowers come up under the party, that many seconds apart.
  void StartWarningZombie(int level, float minTime, float maxTime);
  void DeadZombie(Character& zombie);

 private:
  void InitGroup(SceneObject& group);
  void InitPlaced(Character& zombie, std::shared_ptr<CharacterData> data);
  Ref<Character> SpawnZombie(std::shared_ptr<CharacterData> data, Vec2 position);
  Routine SpawnWarningZombies(int level, float minTime, float maxTime);

  ObjectPooler<Character> zombiePooler{"Prefabs/Battle/zombies/"};
  OrderedMap<int, Ref<SceneObject>> triggerSpawnZombies;
  List<Ref<Character>> currentZombies;  // only those that `Init` set up
  int checkZombieId = 0;
};

}  // namespace vosk
