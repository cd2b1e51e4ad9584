// The largest map: loading it, a frame with every group awake, and what ten trips leave behind.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

#include "Session.h"
#include "engine/graphics/Graphics.h"
#include "game/explore/ExploreManager.h"
#include "game/explore/ExploreMap.h"
#include "game/presentation/GameUIManager.h"
#include "game/rules/GameManager.h"
#include "game/units/Character.h"
#include "support/TripPilot.h"

namespace vosk {
namespace {

constexpr int kLargestArea = 17;
const List<int> kParty{101, 102, 103, 104};

// The longest frame on the way there, with nothing of the map read before.
void TripLoad(benchmark::State& state) {
  for (auto _ : state) {
    Session session;
    session.EnterTown();
    GameManager& game = GameManager::Instance();
    game.GoExplore(game.GetExplorePointData(kLargestArea), 0, kParty);
    game.gameUIManager->GoExplore();
    std::chrono::duration<double> longest{};
    // The number of frames is open: the loop ends only when the scene has changed.
    while (game.CurrentScene() != GameManager::Scene::EXPLORE) {
      const auto start = std::chrono::steady_clock::now();
      session.game->Frames(1);
      // The type is spelled out because the clock's difference has its own duration type, and
      // std::max needs both arguments alike.
      longest = std::max<std::chrono::duration<double>>(longest, std::chrono::steady_clock::now() - start);
    }
    // Reports the longest frame as the iteration's time, which counts because of `UseManualTime`
    // below. Frames of 5, 40 and 8 ms give 40, not 53.
    state.SetIterationTime(longest.count());
  }
}

void TripFrame(benchmark::State& state) {
  Session session;
  session.EnterTown();
  TripPilot pilot(*session.game);
  pilot.SetOut(kLargestArea, kParty);
  session.game->Wait(2);
  ExploreManager& trip = ExploreManager::Instance();
  // Comes before the groups are set off, so that the party is covered by the time they wake.
  for (const auto& member : trip.GetCharacters()) member->GetHPObj()->Invincible(1000);
  trip.Map().AllTriggerSpawnZombie();
  pilot.WalkTo(trip.Map().camRect.Center());

  DrawStats drawn;
  for (auto _ : state) {
    session.game->Frames(1);
    // Overwritten each frame, so the counters describe the last frame only.
    drawn = Graphics::Get().BuildDrawList();
  }
  state.counters["units"] = FindComponents<Character>().Count();
  state.counters["draw_calls"] = drawn.calls;
}

// The first trip runs before the loop and the loop makes nine more, ten in all. The growth from
// `first_kb` to `last_kb` is what the later trips left behind, apart from what the first one had
// to load anyway.
void TripMemory(benchmark::State& state) {
  Session session;
  session.EnterTown();
  GameManager& game = GameManager::Instance();
  const auto heapAfterTrip = [&] {
    // Written before each trip, so that the party sets out with the same health every time.
    for (const int id : kParty) game.GetCharacterCurrentData(id)->currentHp = 1;
    TripPilot pilot(*session.game);
    pilot.SetOut(kLargestArea, kParty);
    pilot.Play(20);
    game.gameUIManager->ClickTown();
    session.game->Wait(3);
    session.game->ClosePopups();
    // `uordblks` is the number of bytes malloc has handed out and not got back; dividing by 1024
    // gives kilobytes.
    return static_cast<double>(mallinfo2().uordblks) / 1024;
  };
  state.counters["first_kb"] = heapAfterTrip();
  for (auto _ : state) state.counters["last_kb"] = heapAfterTrip();
}

BENCHMARK(TripLoad)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TripFrame)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(TripMemory)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosk
