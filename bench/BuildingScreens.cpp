// The first opening of each building's screen in a grown town, up to its first draw list.
#include <benchmark/benchmark.h>

#include "Session.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/PopupBuilding.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"

namespace vosk {
namespace {

// A producer stands for the build screen, as it has none of its own.
void OpenBuilding(benchmark::State& state, Building::Type type) {
  for (auto _ : state) {
    Session session;
    session.EnterTown();
    session.GrowTown(19);
    GameManager& rules = GameManager::Instance();
    for (const auto& row : rules.gameData->obstacleDatas) rules.ChargeObstacle(row->id);
    session.game->Wait(1);
    const auto data = BuildingManager::Instance().GetData(type);

    state.SetIterationTime(session.TimeOpening([&] {
      if (data->ProducesResources()) {
        PopupManager::Instance().Open<PopupBuilding>("building")->SetData(data);
      } else {
        data->obj->OpenPopup();
      }
    }));
  }
}

void FewRuns(benchmark::internal::Benchmark* run) {
  run->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(OpenBuilding, build, Building::Type::FARM)->Apply(FewRuns);
BENCHMARK_CAPTURE(OpenBuilding, hq, Building::Type::HQ)->Apply(FewRuns);
BENCHMARK_CAPTURE(OpenBuilding, warehouse, Building::Type::WAREHOUSE)->Apply(FewRuns);
BENCHMARK_CAPTURE(OpenBuilding, hospital, Building::Type::HOSPITAL)->Apply(FewRuns);
BENCHMARK_CAPTURE(OpenBuilding, factory, Building::Type::FACTORY)->Apply(FewRuns);

}  // namespace
}  // namespace vosk
