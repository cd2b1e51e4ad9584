// The first opening of each building's screen in a grown town, up to its first draw list.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Session.h"
#include "engine/graphics/Graphics.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/PopupBuilding.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"
#include "game/units/CharacterManager.h"

namespace vosk {
namespace {

void GrowTown() {
  GameManager& game = GameManager::Instance();
  PlayerData& record = game.GetPlayerData();
  for (const auto& row : game.gameData->characterDatas) game.GetCharacter(*row);
  for (const auto& row : game.gameData->buildingDatas) {
    record.buildingDatas[row->id] = std::make_shared<Building::CurrentData>(Building::CurrentData{.state = Building::State::COMPLETE, .level = 19});
  }
  CharacterManager::Instance().SetData(*game.gameData, record);
  BuildingManager::Instance().SetData(*game.gameData, record);
  for (const auto& row : game.gameData->obstacleDatas) game.ChargeObstacle(row->id);
}

// A producer stands for the build screen, as it has none of its own.
void OpenBuilding(benchmark::State& state, Building::Type type) {
  for (auto _ : state) {
    Session session;
    session.EnterTown();
    GrowTown();
    session.game->Wait(1);
    Graphics::Get().BuildDrawList();
    const auto data = BuildingManager::Instance().GetData(type);

    const auto start = std::chrono::steady_clock::now();
    if (data->ProducesResources()) {
      PopupManager::Instance().Open<PopupBuilding>("building")->SetData(data);
    } else {
      data->obj->OpenPopup();
    }
    session.game->Frames(1);
    Graphics::Get().BuildDrawList();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

void FewRuns(benchmark::internal::Benchmark* run) { run->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(OpenBuilding, build, Building::Type::FARM)->Apply(FewRuns);
BENCHMARK_CAPTURE(OpenBuilding, hq, Building::Type::HQ)->Apply(FewRuns);
BENCHMARK_CAPTURE(OpenBuilding, warehouse, Building::Type::WAREHOUSE)->Apply(FewRuns);
BENCHMARK_CAPTURE(OpenBuilding, hospital, Building::Type::HOSPITAL)->Apply(FewRuns);
BENCHMARK_CAPTURE(OpenBuilding, factory, Building::Type::FACTORY)->Apply(FewRuns);

}  // namespace
}  // namespace vosk
