#include <benchmark/benchmark.h>

#include "Session.h"
#include "game/foundation/RecordJson.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"

namespace vosk {
namespace {

constexpr int kRows = 7;
constexpr int kColumns = 8;
constexpr int kQuests = 200;

// Everything built, everyone at a high level, a full line and a long list of quests.
void FillLateGame(GameManager& rules) {
  PlayerData& record = rules.GetPlayerData();
  const GameData& tables = *rules.gameData;
  for (const auto& model : tables.characterDatas) rules.GetCharacter(*model);
  for (int level = 1; level < 30; ++level) rules.TestCharacterUpgrade();
  for (const auto& model : tables.buildingDatas) {
    record.buildingDatas[model->id] = std::make_shared<Building::CurrentData>(
        Building::CurrentData{.state = Building::State::COMPLETE, .level = GameManager::maxHqLevel});
  }
  for (int cell = 0; cell < kRows * kColumns; ++cell) {
    rules.ChargeObstacle(tables.obstacleDatas.back()->id);
    rules.DeployObstacle(Util::Format("{0}_{1}", cell % kRows, cell / kRows), cell);
  }
  for (const auto& point : tables.explorePointData) rules.ClearExplore(point->exploreId, 100);
  for (int id = 0; id < kQuests; ++id) rules.SetPlayerQuestData(std::make_shared<Quest::CurrentData>(id));
  rules.GetShopItemData();
}

void Save(benchmark::State& state) {
  Session session;
  session.EnterTown();
  GameManager& rules = GameManager::Instance();
  FillLateGame(rules);
  for (auto _ : state) {
    ++rules.GetPlayerData().coin;
    rules.SaveGame();
  }
  state.counters["bytes"] = static_cast<double>(ToJson(rules.GetPlayerData()).size());
}
BENCHMARK(Save)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosk
