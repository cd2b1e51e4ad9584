/*
 * Times the player's record on its way out and on its way in. For writing, a grown town is filled
 * up with items, obstacles, explored points and finished quests, and then saved again and again.
 * For reading, a long JSON text is put together by hand and parsed repeatedly. Both prepare their
 * data before the timed loop and report its length in bytes beside the time.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Session.h"
#include "engine/core/Random.h"
#include "game/foundation/RecordJson.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {
namespace {

constexpr int kRows = 7;
constexpr int kColumns = 8;

// Everyone at the top level by mixed items, a full line and every quest done.
void FillLateGame(GameManager& rules) {
  PlayerData& record = rules.GetPlayerData();
  const GameData& tables = *rules.gameData;
  // Starts at 1, so a table of ten costs means nine upgrades.
  for (int level = 1; level < CharacterManager::Instance().levelupCosts.Count(); ++level) rules.TestCharacterUpgrade();
  for (const auto& [id, survivor] : record.characterDatas) {
    for (LevelItems& items : survivor->levelItems) {
      for (auto& [kind, level] : items) level = Random::Range(0, 4);
    }
  }
  for (int cell = 0; cell < kRows * kColumns; ++cell) {
    // The remainder starts the table over when it has fewer kinds than the 56 cells.
    rules.ChargeObstacle(tables.obstacleDatas[cell % tables.obstacleDatas.Count()]->id);
    // The last argument is the index of the obstacle charged just above. It equals the cell only
    // if the record held no obstacles before this loop.
    rules.DeployObstacle(Util::Format("{0}_{1}", cell % kRows, cell / kRows), cell);
  }
  for (const auto& point : tables.explorePointData) rules.ClearExplore(point->exploreId, 100);
  for (const auto& quest : tables.quest) {
    const auto progress = std::make_shared<Quest::CurrentData>(quest->id);
    progress->step = quest->totalStep;
    progress->complete = progress->rewarded = progress->alerted = true;
    rules.SetPlayerQuestData(progress);
  }
  rules.GetShopItemData();
}

void Save(benchmark::State& state) {
  Session session;
  session.EnterTown();
  session.GrowTown(GameManager::maxHqLevel);
  GameManager& rules = GameManager::Instance();
  FillLateGame(rules);
  for (auto _ : state) {
    // Makes each save differ from the one before, so none could be skipped as unchanged.
    ++rules.GetPlayerData().coin;
    rules.SaveGame();
  }
  state.counters["bytes"] = static_cast<double>(ToJson(rules.GetPlayerData()).size());
}
BENCHMARK(Save)->Unit(benchmark::kMillisecond);

// About 10 MB that no play could make: a map and many records, each with as many keys as an object may hold.
std::string HostileSave() {
  constexpr int kKeys = 4999;
  std::string json = R"({"clearExploreTimes":{)";
  for (int key = 0; key < kKeys; ++key) json += fmt::format(R"("{}":1,)", key);
  // Overwrites the comma after the last key with the closing brace, as JSON allows no trailing
  // comma. The same is done below for each record and for the map of them.
  json.back() = '}';
  json += R"(,"characterDatas":{)";
  // The length is checked before each record of about 49 KB, so the text ends at most about that
  // much past 10 million characters, after roughly 200 records.
  for (int survivor = 0; json.size() < 10'000'000; ++survivor) {
    json += fmt::format(R"("{}":{{)", survivor);
    for (int key = 0; key < kKeys; ++key) json += fmt::format(R"("k{}":0,)", key);
    json.back() = '}';
    json += ',';
  }
  json.back() = '}';
  return json + '}';
}

void ReadHostileSave(benchmark::State& state) {
  const Session session;
  const std::string json = HostileSave();
  for (auto _ : state) {
    // A refusal could come early and would then look like a fast read, so it counts as an error.
    if (!ReadPlayerData(json)) state.SkipWithError("the save was refused");
  }
  state.counters["bytes"] = static_cast<double>(json.size());
}
BENCHMARK(ReadHostileSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosk
