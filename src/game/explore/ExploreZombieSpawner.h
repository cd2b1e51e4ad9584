// The two parts of a map that bring zombies out as a trip goes on.
#pragma once

#include <string>

#include "game/explore/LeaderZone.h"

namespace vosk {

class Character;

// Wakes a sleeping group once the leader has stayed in it for `triggerTime`.
class ExploreZombieSpawnTrigger : public LeaderZone {
 public:
  int triggerId = 0;
  float triggerTime = 0;

 private:
  void OnLeaderEnter(Collider&) override { Stay(triggerTime, false); }
  void Complete() override;
};

// While enabled, it keeps `maxCount` + 1 zombies alive.
class ExploreZombieSpawner : public Component {
 public:
  int maxCount = 0;
  float spawnTerm = 0;
  float range = 0;  // the side of the square that they roam
  Ref<SceneObject> spawnTarget;
  Ref<SceneObject> patrolTarget;  // that square's lower left corner
  List<std::string> spawnList;

 private:
  void OnEnable() override { spawning = Start(Spawn()); }
  void OnDisable() override { spawning.Stop(); }

  Routine Spawn();
  void DeadZombie(Character& zombie);

  RoutineHandle spawning;
  List<Ref<Character>> currentZombies;
};

}  // namespace vosk
