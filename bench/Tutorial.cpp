// One frame of the tutorial on the hospital's screen, where the skip button weighs its places against every control,
// word and marker on the screen.
#include <benchmark/benchmark.h>

#include "Session.h"
#include "engine/graphics/Graphics.h"
#include "support/TutorialPlayer.h"

namespace vosk {
namespace {

void TutorialFrame(benchmark::State& state) {
  Session session({"TUTORIAL=true"});
  session.game->Launch();
  TutorialPlayer player(*session.game);
  player.Begin();
  // The list of the wounded.
  player.PlayUntil({9, 3});
  for (auto _ : state) {
    session.game->Frames(1);
    Graphics::Get().BuildDrawList();
  }
}

BENCHMARK(TutorialFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosk
