/*
 * Fills the town with stray zombies up to `maxZombie`: first those owed from the saved count and
 * time, then one per `spawnTerm` seconds. `Spawn` stores the time of each arrival and `SaveCount`
 * the number on leaving, and the next start works out its crowd from the two. A zombie whose
 * corpse is gone returns to the pool, and the spawning routine starts again if it had ended at the
 * limit.
 */
#include "game/town/TownZombieManager.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "game/foundation/PrefsKey.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
#include "game/units/Character.h"
#include "platform/Preferences.h"

namespace vosk {

COMPONENT(TownZombieManager, Component) {
  SETTINGS(maxZombie, spawnTerm, zombieIdList, landZombies, zombieParent, zombieSpawnRect, zombiePatrolRect,
           patrolAreaSize);
}

void TownZombieManager::OnStart() {
  // The count is taken once, before the first `Spawn` overwrites the stored time from which it is
  // worked out.
  for (int count = ZombiesToRestore(); count > 0; --count) Spawn();
  restored = true;
  spawning = Start(KeepSpawning());
}

// Those that were here, and those that have come since.
int TownZombieManager::ZombiesToRestore() const {
  const Preferences& preferences = Preferences::Get();
  std::int64_t count = std::max(0, preferences.GetInt(PrefsKey::LAST_TOWN_ZOMBIE_COUNT));
  const TimeStamp last = Util::ParseLong(preferences.GetString(PrefsKey::LAST_TOWN_ZOMBIE_SPAWN_TIME)).value_or(0);
  // With 3 saved, a gap of 150 and a `spawnTerm` of 60, the count is 3 + 150 / 60 = 5. A stored
  // time in the future adds nothing.
  if (last > 0 && last < Util::CurrentTime()) count += (Util::CurrentTime() - last) / std::max(spawnTerm, 1);
  return static_cast<int>(std::min<std::int64_t>(count, maxZombie));
}

void TownZombieManager::SaveCount() const {
  // If the scene closes before `OnStart` has restored the crowd, the saved count must stay as it
  // was.
  if (restored) Preferences::Get().SetInt(PrefsKey::LAST_TOWN_ZOMBIE_COUNT, currentZombies.Count());
}

Routine TownZombieManager::KeepSpawning() {
  while (currentZombies.Count() < maxZombie) {
    co_await Seconds(static_cast<float>(spawnTerm));
    Spawn();
  }
}

void TownZombieManager::Spawn() {
  const int id = zombieIdList[Random::Range(0, zombieIdList.Count())];
  const std::shared_ptr<CharacterData> data = GameManager::Instance().GetZombieData(id, 1);
  if (!data) return Log::Error(Util::Format("the town's zombie {0} is not in the tables", id));

  const Ref<Character> zombie = zombiePooler.Get(data->modelData->path, zombieParent);
  zombie->Object().SetLocalPosition(
      Util::GetRandomPosition(landZombies.Contains(id) ? zombiePatrolRect : zombieSpawnRect));
  zombie->SetPatrolArea(GetPatrolRect(Util::GetRandomPosition(zombiePatrolRect)));
  currentZombies.push_back(zombie);
  // `DeadComplete` drops its listener after one call, so a pooled zombie needs it again at each
  // spawn.
  zombie->SetDeadCompleteEvent(this, &TownZombieManager::DeadZombie);
  zombie->SetDropItems({"coin"});
  zombie->SetID(std::to_string(id + 1));
  zombie->SetCharacterData(data);
  zombie->Init();
  Preferences::Get().SetString(PrefsKey::LAST_TOWN_ZOMBIE_SPAWN_TIME, std::to_string(Util::CurrentTime()));
}

void TownZombieManager::DeadZombie(Character& zombie) {
  currentZombies.Remove(&zombie);
  zombiePooler.Put(&zombie);
  if (!spawning.IsRunning()) spawning = Start(KeepSpawning());
}

}  // namespace vosk
