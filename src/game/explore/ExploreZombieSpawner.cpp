/*
 * Brings out zombies during a trip, either by waking a group once or by refilling a number of
 * living ones. The spawner takes its zombies from ExploreZombieManager and listens for their
 * deaths to know when to start Spawn again.
 */
#include "game/explore/ExploreZombieSpawner.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "game/explore/ExploreManager.h"
#include "game/explore/ExploreZombieManager.h"
#include "game/units/Character.h"

namespace vosk {

COMPONENT(ExploreZombieSpawnTrigger, LeaderZone) { SETTINGS(triggerId, triggerTime); }
COMPONENT(ExploreZombieSpawner, Component) {
  SETTINGS(maxCount, spawnTerm, range, spawnTarget, patrolTarget, spawnList);
}

void ExploreZombieSpawnTrigger::Complete() {
  ExploreManager::Instance().TriggerSpawnZombie(triggerId);
  SetActive(false);
}

Routine ExploreZombieSpawner::Spawn() {
  // With maxCount at 2, counts 0, 1 and 2 pass, so a third zombie comes and the loop ends at 3.
  while (currentZombies.Count() <= maxCount) {
    const std::string& path = spawnList[Random::Range(0, spawnList.Count())];
    const Ref<Character> zombie = ExploreZombieManager::Instance().SpawnZombie(path, spawnTarget->Position());
    const Vec2 corner = patrolTarget->Position();
    // This replaces the area around the spawn point: corner (10, 4) with range 6 spans x 10 to 16
    // and y 4 to 10.
    zombie->SetPatrolArea({corner.x, corner.y, range, range});
    zombie->SetDeadEvent(this, &ExploreZombieSpawner::DeadZombie);
    zombie->Init();
    currentZombies.push_back(zombie);
    co_await Seconds(spawnTerm);
  }
}

void ExploreZombieSpawner::DeadZombie(Character& zombie) {
  // The pool may hand it to someone else next.
  zombie.deadEvent.RemoveAll(this);
  currentZombies.Remove(&zombie);
  // If Spawn is still waiting, its own loop sees the lower count; a second routine would spawn
  // alongside it.
  if (IsActiveAndEnabled() && !spawning.IsRunning()) spawning = Start(Spawn());
}

}  // namespace vosk
