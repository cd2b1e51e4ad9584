// One frame, logic and draw list, of a town with everything in it: all survivors, buildings at work and all strays.
#include <benchmark/benchmark.h>

#include "Session.h"
#include "engine/graphics/Graphics.h"
#include "game/foundation/PrefsKey.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
#include "game/town/BuildingManager.h"
#include "game/units/CharacterManager.h"
#include "platform/Preferences.h"

namespace vosk {
namespace {

// Holds the record by reference and edits it in place; both managers are handed it only at the
// end, when each building has its entry.
void FillTown() {
  using Building::State;
  GameManager& game = GameManager::Instance();
  PlayerData& record = game.GetPlayerData();
  record.hasResources[Resource::Type::WORKER_EXTEND] = 3;
  for (const auto& row : game.gameData->characterDatas) {
    if (!game.HasCharacter(row->id)) game.GetCharacter(*row);
  }
  for (const auto& row : game.gameData->buildingDatas) {
    Building::CurrentData saved{.state = State::COMPLETE, .startTime = Util::CurrentTime(), .level = 10};
    // The later test wins: an HQ row ends as BUILDING even if it also has a product.
    if (row->productType != Resource::Type::NONE) saved.state = State::PRODUCING;
    if (row->type == Building::Type::HQ) saved.state = State::BUILDING;
    // Buildings at work get one worker each, finished ones none.
    saved.workerCount = saved.state == State::COMPLETE ? 0 : 1;
    saved.finishTime = saved.startTime + 100'000;
    // Makes a separate shared copy for each building, so that a change to one leaves the others
    // alone.
    record.buildingDatas[row->id] = std::make_shared<Building::CurrentData>(saved);
  }
  CharacterManager::Instance().SetData(*game.gameData, record);
  BuildingManager::Instance().SetData(*game.gameData, record);
}

void Town(benchmark::State& state) {
  Session session;
  // Set before the town is entered, so that the count is in place for whatever reads it on the way
  // in.
  Preferences::Get().SetInt(PrefsKey::LAST_TOWN_ZOMBIE_COUNT, 10);
  session.EnterTown();
  FillTown();
  // Until the strays have walked into view.
  session.game->Wait(30);
  int calls = 0;
  for (auto _ : state) {
    session.game->Frames(1);
    // Building the draw list is part of the timed work. The counter keeps the peak over the
    // frames, not the mean.
    calls = std::max(calls, Graphics::Get().BuildDrawList().calls);
  }
  state.counters["draw_calls"] = calls;
}

BENCHMARK(Town)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosk
