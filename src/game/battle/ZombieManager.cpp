/*
 * Runs the zombies of a battle from spawn to death. `GameStart` stops the old spawners, empties
 * the field, sets the counters and starts routines that bring zombies in over time. However a
 * battle's zombie is asked for, it goes through `Place`, which takes it from the pool, lists it in
 * `currentZombies` and hooks its death to `DeadZombie`. That method returns it to the pool, lowers
 * the remaining count and reports the wave when none remain. The idle zombies of `OnStart` enter
 * neither list nor count.
 */
#include "game/battle/ZombieManager.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "game/battle/BattleManager.h"
#include "game/battle/FieldItem.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/units/Character.h"
#include "game/units/DamageCharacter.h"

namespace vosk {

COMPONENT(ZombieManager, Component) { SETTINGS(spawnRect, landSpawnRange, landZombies, townPatrolDistance); }

namespace {

constexpr int kTestBattleZombies = 1000;
// The tutorial's first battle is meant to be overrun: up to this category each entry brings several zombies.
constexpr int kLastOverrunCategory = 15;
constexpr int kOverrunFactor = 3;

// An area without extent, so the random position that `Place` draws in it is the given one.
Rect PointAt(Vec2 position) { return Rect::Around(position, {}); }

}  // namespace

void ZombieManager::OnStart() {
  // The zombies go under the parent, so they do not add to the children that this loop counts.
  for (int i = 0; i < Object().ChildCount(); ++i) {
    const SceneObject& place = Object().Child(i);
    const Ref<Character> zombie = zombiePooler.Get(place.Name(), Object().Parent(), {1, 1}, place.Position());
    zombie->SetPatrolArea(Rect::Around(place.Position(), townPatrolDistance));
    zombie->SetCharacterData(GameManager::Instance().GetZombieData(place.Name(), 1));
    zombie->Init();
    zombie->BattleMode(false);
    zombie->ShowHP(false);
    // Or the line would leave its posts to hunt it.
    zombie->SetEnableCollider(false);
  }
}

void ZombieManager::GameStart() {
  const GameManager& game = GameManager::Instance();
  // Without this, a spawner of the last wave could go on adding zombies to the new one.
  GameOver();
  Init();
  Hud().UpdateEnemyHPGauge(1);
  zombieId = 0;
  currentWave = game.GetCurrentWave();

  const TutorialManager& tutorial = TutorialManager::Instance();
  if (tutorial.isTutorial && tutorial.IsBattle()) {
    const std::optional<List<EnemySpawnData>> entries = game.GetCurrentWaveData();
    if (!entries) return;
    zombieMaxCount = remainZombieCount = entries->Count();
    spawners.push_back(Start(PlayTimedList(*entries)));
  } else if (game.IsCheat(Cheat::Type::TEST_BATTLE) && !game.IsCheat(Cheat::Type::TEST_WAVE)) {
    // No spawner starts here; zombies that other calls bring in count down from this number.
    zombieMaxCount = remainZombieCount = kTestBattleZombies;
  } else if (const std::shared_ptr<ZombieWaveData> wave = game.GetZombieWaveData()) {
    zombieMaxCount = remainZombieCount = wave->TotalCount();
    for (const auto& [path, count] : wave->Counts()) {
      if (count > 0) spawners.push_back(Start(SpawnKind(path, count, wave->duration)));
    }
  }
}

void ZombieManager::GameOver() {
  for (RoutineHandle& spawner : spawners) spawner.Stop();
  spawners.clear();
  // Weapons rest by themselves. An aura would go on killing behind the result.
  for (const Ref<Character>& zombie : currentZombies) {
    if (zombie->dotDamage) zombie->dotDamage->SetActive(false);
  }
}

void ZombieManager::Init() {
  // The list is emptied first, so nothing called in the loop can change what it runs over.
  for (const Ref<Character>& zombie : std::exchange(currentZombies, {})) {
    zombie->DeActive();
    zombie->SetActive(false);
    zombiePooler.Put(zombie);
  }
}

void ZombieManager::Clear() { GameManager::Instance().ClearWave(); }

Routine ZombieManager::SpawnKind(std::string path, int count, float duration) {
  const std::shared_ptr<CharacterData> data = GameManager::Instance().GetZombieData(path, currentWave);
  // Twice the even gap: 30 zombies in 60 seconds wait at most 4 each, about 2 on average. The cap
  // by `left` keeps the sum within `duration`. `count` must be above zero, which `GameStart`
  // checks.
  const float longestWait = duration / static_cast<float>(count) * 2;
  float left = duration;
  for (int i = 0; i < count; ++i) {
    const float wait = Random::Range(0.f, std::min(left, longestWait));
    left -= wait;
    co_await Seconds(wait);
    SpawnZombie(data);
  }
}

// Takes the list by value, since the one in `GameStart` is gone when the routine resumes. Times
// count from the routine's start and should ascend. With entries at 2, 2 and 5 seconds, the second
// comes one frame after the first, as each entry waits at least a frame.
Routine ZombieManager::PlayTimedList(List<EnemySpawnData> entries) {
  float time = 0;
  for (const EnemySpawnData& entry : entries) {
    do {
      co_await NextFrame();
      time += Time::Delta();
    } while (time < entry.time);
    if (!BattleManager::Instance().isStartGame) co_return;

    const TutorialManager& tutorial = TutorialManager::Instance();
    const bool overrun = tutorial.isTutorial && tutorial.currentCategory <= kLastOverrunCategory;
    for (int i = 0; i < (overrun ? kOverrunFactor : 1); ++i) {
      SpawnZombie(GameManager::Instance().GetZombieData(entry.enemyId, currentWave));
    }
  }
}

void ZombieManager::SpawnZombie(std::shared_ptr<CharacterData> data) {
  // Read before `data` is moved away; a null record goes on to `Place`, which drops it.
  const bool land = data && landZombies.Contains(data->modelData->id);
  Place(std::move(data), land ? landSpawnRange : spawnRect, FaceDirection::LEFT);
}

void ZombieManager::SpawnZombie(const std::string& path, Vec2 position, FaceDirection direction) {
  Place(GameManager::Instance().GetZombieData(path, currentWave), PointAt(position), direction);
}

void ZombieManager::SummonZombie(int id, int level, Vec2 summonPosition, float summonRange) {
  const Rect area = Rect::Around(summonPosition, Vec2{summonRange, summonRange} * 2);
  Place(GameManager::Instance().GetZombieData(id, level), area, FaceDirection::LEFT);
}

void ZombieManager::Place(std::shared_ptr<CharacterData> data, const Rect& area, FaceDirection direction) {
  if (!data) return;
  const Ref<Character> zombie =
      zombiePooler.Get(data->modelData->path, Object().Parent(), {1, 1}, Util::GetRandomPosition(area), true);
  currentZombies.push_back(zombie);
  zombie->SetPatrolTarget(BattleManager::Instance().GetTownBarricadeCollider());
  zombie->SetDeadCompleteEvent(this, &ZombieManager::DeadZombie);
  // Still reads the record, so it must stay above the move into `SetCharacterData`. A `coin` of 3
  // gives a list of three "coin" names.
  zombie->SetDropItems(List<std::string>(data->modelData->coin, "coin"));
  zombie->SetID(std::to_string(++zombieId));
  zombie->SetCharacterData(std::move(data));
  zombie->direction = direction;
  // A pooled zombie may come back with its aura switched off by `GameOver`.
  if (zombie->dotDamage) zombie->dotDamage->SetActive(true);
  zombie->Init();
}

void ZombieManager::DeadZombie(Character& zombie) {
  GameManager& game = GameManager::Instance();
  currentZombies.Remove(&zombie);
  zombiePooler.Put(&zombie);
  if (zombie.GetData()->modelData->id != kUncountedZombie) {
    --remainZombieCount;
    game.KilledZombie();
  }
  if (remainZombieCount <= 0) BattleManager::Instance().ClearWave();
  // With 12 of 48 left the gauge shows 0.25; the floor of 1 avoids a division by zero.
  const float left = static_cast<float>(remainZombieCount) / static_cast<float>(std::max(zombieMaxCount, 1));
  Hud().UpdateEnemyHPGauge(left);
}

void ZombieManager::ChangeCoin() {
  for (const Ref<Character>& zombie : currentZombies) {
    const Ref<FieldItem> coin = BattleManager::Instance().GetItem("zombieCoin");
    coin->Init(zombie->Position());
    zombie->SetActive(false);
    coinSwaps.push_back({zombie, coin});
  }
}

void ZombieManager::FinishCoin() {
  for (const auto& [zombie, coin] : std::exchange(coinSwaps, {})) {
    // A coin that is no longer active has been collected, so its zombie goes back to the pool.
    if (coin->IsActive()) {
      coin->Complete(false);
      zombie->SetActive(true);
    } else {
      currentZombies.Remove(zombie);
      zombiePooler.Put(zombie);
    }
  }
}

}  // namespace vosk
