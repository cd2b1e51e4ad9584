// What the player waits for: the title after launch, and each change of scene. Both include the first picture, for
// which the textures are decoded.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Session.h"
#include "engine/graphics/Graphics.h"
#include "game/presentation/GameUIManager.h"
#include "game/rules/GameManager.h"

namespace vosk {
namespace {

using Scene = GameManager::Scene;

double Milliseconds(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Every frame is drawn, as in the window. Those before the one that loads the scene are the fade.
double TimeArrival(Driver& game, Scene scene) {
  double lastFrame = 0;
  while (GameManager::Instance().CurrentScene() != scene) {
    lastFrame = Milliseconds([&] {
      game.Frames(1);
      game.TakePicture();
    });
  }
  return lastFrame;
}

void Launch(benchmark::State& state) {
  for (auto _ : state) {
    Session session;
    session.game->Launch();
    session.game->TakePicture();
  }
}

void SceneChange(benchmark::State& state) {
  for (auto _ : state) {
    Session session({"TESTMODE=true"});
    Driver& game = *session.game;
    game.Launch();
    game.TakePicture();
    game.WaitUntil([&] { return game.CanTap("ClickTitle"); });
    game.Tap("ClickTitle");
    state.counters["to_town_ms"] = TimeArrival(game, Scene::TOWN);

    game.Wait(3);
    game.ClosePopups();
    GameManager& rules = GameManager::Instance();
    rules.GoExplore(rules.GetExplorePointData(rules.exploreMax), 0, {101, 102, 103, 104});
    rules.gameUIManager->GoExplore();
    state.counters["to_trip_ms"] = TimeArrival(game, Scene::EXPLORE);

    game.Wait(3);
    rules.gameUIManager->ClickTown();
    state.counters["back_ms"] = TimeArrival(game, Scene::TOWN);
  }
}

BENCHMARK(Launch)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SceneChange)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosk
