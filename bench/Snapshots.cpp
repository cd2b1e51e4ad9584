// Opening the cloud copies' sheet over one copy that holds many keys besides its own, as a file in a synced folder may:
// as many as a copy may hold and still be listed, and far more; and over the many copies, each with its cover, that a
// player who keeps one a day gathers. The time is that of the tap: listing the copies, making the sheet, a frame and
// its draw list. Then the longest frame of a scroll to the last copy, and the time to read every copy's metadata.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "Session.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/RecordJson.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
#include "game/services/ServiceSheets.h"
#include "platform/Cipher.h"
#include "platform/GameServices.h"
#include "platform/Platform.h"

namespace vosk {
namespace {

std::string CopyWithKeys(const PlayerData& record, int keys) {
  std::string text = R"({"description":"2030-01-31/12:00","deviceName":"bench","playedTime":1000,"progressValue":1,)";
  for (int key = 0; key < keys; ++key) text += fmt::format(R"("key{}":0,)", key);
  return text + fmt::format(R"("contents":"{}"}})", Util::Encrypt(ToJson(record)));
}

void OpenCopies(benchmark::State& state) {
  Session session;
  session.EnterTown();
  const std::filesystem::path folder = session.dataFolder.Path() + "/snapshots";
  std::filesystem::create_directories(folder);
  const std::string copy = CopyWithKeys(GameManager::Instance().GetPlayerData(), static_cast<int>(state.range(0)));
  std::ofstream(folder / "Vosk_1.snapshot", std::ios::binary) << copy;
  for (auto _ : state) {
    state.SetIterationTime(session.TimeOpening([] { Platform::Get().snapshots->Choose("Vosk", [](auto&, auto&) {}); }));
  }
  state.counters["bytes"] = static_cast<double>(copy.size());
}
BENCHMARK(OpenCopies)
    ->Arg(4'900)
    ->Arg(40'000)
    ->Arg(160'000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// As "Save a new copy" leaves them: about 27 KB of copy, and a cover of the town, 288 by 512.
void FillWithCopies(Session& session, int count) {
  const std::filesystem::path folder = session.dataFolder.Path() + "/snapshots";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Vosk_1.snapshot", std::ios::binary)
      << CopyWithKeys(GameManager::Instance().GetPlayerData(), 200);
  session.game->TakePicture().FittedWithin(512).Save(folder / "Vosk_1.png");
  for (int id = 2; id <= count; ++id) {
    for (const char* ending : {".snapshot", ".png"}) {
      std::filesystem::copy_file(folder / fmt::format("Vosk_1{}", ending),
                                 folder / fmt::format("Vosk_{}{}", id, ending));
    }
  }
}

void OpenSheet() {
  Platform::Get().snapshots->Choose("Vosk", [](auto&, auto&) {});
}

void OpenCopiesWithCovers(benchmark::State& state) {
  Session session;
  session.EnterTown();
  FillWithCopies(session, static_cast<int>(state.range(0)));
  state.counters["bytes"] =
      static_cast<double>(std::filesystem::file_size(session.dataFolder.Path() + "/snapshots/Vosk_1.snapshot"));
  for (auto _ : state) {
    state.SetIterationTime(session.TimeOpening(OpenSheet));
    session.game->Back();
    session.game->Frames(1);
  }
}
BENCHMARK(OpenCopiesWithCovers)->Arg(1'000)->Arg(2'000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// From the top to the last row in steps of a fling, and then back with one pull of the scrollbar. Laid out, as the
// frame's own work; drawn, with the draw that takes in the covers as they come into view.
void ScrollCopies(benchmark::State& state, bool drawn) {
  Session session;
  session.EnterTown();
  FillWithCopies(session, static_cast<int>(state.range(0)));
  double longest = 0;
  std::vector<double> frames;
  for (auto _ : state) {
    OpenSheet();
    session.game->Frames(1);
    if (drawn) Graphics::Get().Draw();
    const Ref<Sheet> list = FindComponent<Sheet>();
    const auto frame = [&](float position) {
      Graphics::Get().BuildDrawList();
      const auto start = std::chrono::steady_clock::now();
      list->SetScroll(position);
      session.game->Frames(1);
      drawn ? Graphics::Get().Draw() : static_cast<void>(Graphics::Get().BuildDrawList());
      frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      longest = std::max(longest, frames.back());
    };
    constexpr int kSteps = 400;
    for (int step = 1; step <= kSteps; ++step) frame(1 - static_cast<float>(step) / kSteps);
    frame(1);
    state.SetIterationTime(longest);
    // Sorted, for the middle frame and the count of those that took longer than one at 60 frames a second.
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2] * 1000;
    state.counters["over_16ms"] =
        static_cast<double>(std::ranges::count_if(frames, [](double each) { return each > 0.016; }));
    session.game->Back();
    session.game->Frames(1);
  }
}
BENCHMARK_CAPTURE(ScrollCopies, laidOut, false)
    ->Arg(2'000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollCopies, drawn, true)->Arg(2'000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Copies near the longest that is read, about 2.09 MB each, almost all of it their contents, scrolled from the first to
// the last in 240 frames of the sheet's own work. Each copy is read on the frame in which its row comes into view.
void ScrollLargeCopies(benchmark::State& state) {
  Session session;
  session.EnterTown();
  const std::filesystem::path folder = session.dataFolder.Path() + "/snapshots";
  std::filesystem::create_directories(folder);
  std::string bytes(1'567'400, '\0');
  std::ranges::generate(bytes, [random = std::mt19937(1)]() mutable { return static_cast<char>(random()); });
  const std::string copy = R"({"description":"2030-01-31/12:00","deviceName":"bench","playedTime":1000,)"
                           R"("progressValue":1,"contents":")" +
                           Cipher::ToBase64(bytes) + "\"}";
  // Links to one file: each is read as a file of its own would be once written, from the memory, and the disk is
  // spared 400 MB.
  std::ofstream(folder / "Vosk_1.snapshot", std::ios::binary) << copy;
  for (int id = 2; id <= 200; ++id) {
    std::filesystem::create_hard_link(folder / "Vosk_1.snapshot", folder / fmt::format("Vosk_{}.snapshot", id));
  }
  state.counters["bytes"] = static_cast<double>(copy.size());
  for (auto _ : state) {
    // Opened and drawn once, as the player sees it before the scroll.
    OpenSheet();
    session.game->Frames(1);
    Graphics::Get().BuildDrawList();
    const Ref<Sheet> list = FindComponent<Sheet>();
    std::vector<double> frames;
    constexpr int kFrames = 240;
    for (int frame = 1; frame <= kFrames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      list->SetScroll(1 - static_cast<float>(frame) / kFrames);
      session.game->Frames(1);
      Graphics::Get().BuildDrawList();
      frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // The longest frame, the middle one, and how many took longer than one at 60 frames a second.
    std::ranges::sort(frames);
    state.SetIterationTime(frames.back());
    state.counters["median_ms"] = frames[frames.size() / 2] * 1000;
    state.counters["over_16ms"] =
        static_cast<double>(std::ranges::count_if(frames, [](double each) { return each > 0.016; }));
    session.game->Back();
    session.game->Frames(1);
  }
}
BENCHMARK(ScrollLargeCopies)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// What a list of every copy's metadata costs, as when the game looks for the copy played longest.
void ListCopies(benchmark::State& state) {
  Session session;
  session.EnterTown();
  FillWithCopies(session, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Platform::Get().snapshots->Load([](auto&, auto& list) { benchmark::DoNotOptimize(list.size()); });
  }
}
BENCHMARK(ListCopies)->Arg(2'000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosk
