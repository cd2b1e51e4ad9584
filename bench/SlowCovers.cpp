// The cloud copies' sheet over 200 copies whose covers are slow to decode: 512 by 512 pictures whose one image stream
// goes on with 1 GB of zeros, as a synced folder may bring. First the frames of 25 flings through the list, each frame
// with its draw, the threads that the covers add, and the time that the game's end takes straight after; then, in a
// process of its own, the time from the game's quit after such flings to the end of the process.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "Session.h"
#include "engine/graphics/Graphics.h"
#include "game/foundation/RecordJson.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
#include "platform/GameServices.h"
#include "platform/Platform.h"
#include "support/Pngs.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kCopies = 200;
constexpr int kFlings = 25;

void FillWithSlowCovers(const fs::path& folder) {
  fs::create_directories(folder);
  std::ofstream(folder / "Vosk_1.snapshot", std::ios::binary) << fmt::format(
      R"({{"description":"2030-01-31/12:00","deviceName":"bench","playedTime":1000,"progressValue":1,"contents":"{}"}})",
      Util::Encrypt(ToJson(GameManager::Instance().GetPlayerData())));
  std::ofstream(folder / "Vosk_1.png", std::ios::binary) << PngFollowedByZeros(512, 512, 1024);
  for (int id = 2; id <= kCopies; ++id) {
    for (const char* ending : {".snapshot", ".png"}) {
      fs::copy_file(folder / fmt::format("Vosk_1{}", ending), folder / fmt::format("Vosk_{}{}", id, ending));
    }
  }
}

int ThreadsOfProcess() {
  return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

void FlingOverSlowCovers(benchmark::State& state) {
  Session session;
  session.EnterTown();
  FillWithSlowCovers(session.dataFolder.Path() + "/snapshots");
  for (auto _ : state) {
    Driver& game = *session.game;
    Graphics::Get().Draw();
    const int threadsBefore = ThreadsOfProcess();
    int mostThreads = threadsBefore;
    std::vector<double> frames;
    const auto frame = [&] {
      const auto start = Clock::now();
      game.Frames(1);
      Graphics::Get().Draw();
      frames.push_back(std::chrono::duration<double>(Clock::now() - start).count());
      mostThreads = std::max(mostThreads, ThreadsOfProcess());
    };
    Platform::Get().snapshots->Choose("Vosk", [](auto&, auto&) {});
    frame();
    for (int fling = 0; fling < kFlings; ++fling) {
      // Down the list, and back up for the last few.
      const bool down = fling < kFlings - 5;
      game.Press({320, down ? 900.f : 450.f});
      for (int step = 1; step <= 6; ++step) {
        game.Move({320, (down ? 900.f : 450.f) + (down ? -75.f : 75.f) * step});
        Graphics::Get().Draw();
      }
      game.Release();
      for (int glide = 0; glide < 20; ++glide) frame();
    }
    std::ranges::sort(frames);
    state.SetIterationTime(frames.back());
    state.counters["median_ms"] = frames[frames.size() / 2] * 1000;
    state.counters["over_16ms"] =
        static_cast<double>(std::ranges::count_if(frames, [](double each) { return each > 0.016; }));
    state.counters["threads_added"] = mostThreads - threadsBefore;
    // Straight after the last fling, with covers still being decoded: the game's end, short of the process's.
    const auto quitting = Clock::now();
    game.Quit();
    session.game.reset();
    state.counters["quit_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - quitting).count();
  }
}
BENCHMARK(FlingOverSlowCovers)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The driver as a process of its own: it signs in, opens the sheet and flings it, drawing after each fling so that
// the covers are being decoded; then it is told to quit, and the time runs until the process has ended.
void QuitAfterFlingingSlowCovers(benchmark::State& state) {
  const TemporaryFolder folder;
  {
    Session session;
    session.EnterTown();
    FillWithSlowCovers(folder.Path() + "/snapshots");
  }
  fs::create_directories(folder.Path() + "/data");
  const std::string driver = fs::read_symlink("/proc/self/exe").parent_path() / "vosk-drive";
  std::string script = "town\n";
  for (const char* control : {"ClickOption", "ClickLogin", "Accept", "Close", "ClickOption", "ClickSave"}) {
    script += fmt::format("tap {}\nwait 1\n", control);
  }
  for (int fling = 0; fling < kFlings; ++fling)
    script += fmt::format("drag 320 900 320 450\nshot {}/shot.png\n", folder.Path());

  for (auto _ : state) {
    int toDriver[2], fromDriver[2];
    if (pipe(toDriver) != 0 || pipe(fromDriver) != 0) throw std::runtime_error("no pipes");
    const pid_t child = fork();
    if (child == 0) {
      dup2(toDriver[0], 0);
      dup2(fromDriver[1], 1);
      for (const int end : {toDriver[0], toDriver[1], fromDriver[0], fromDriver[1]}) close(end);
      const std::string data = folder.Path() + "/data", snapshots = "snapshotFolder=" + folder.Path() + "/snapshots";
      execl(driver.c_str(), driver.c_str(), "--data-dir", data.c_str(), "--set", "TUTORIAL=false", "--set",
            snapshots.c_str(), nullptr);
      _exit(127);
    }
    close(toDriver[0]);
    close(fromDriver[1]);
    // Each command answers with one line; the quit is sent once all the others are answered.
    const auto answers = std::ranges::count(script, '\n');
    if (write(toDriver[1], script.data(), script.size()) != static_cast<ssize_t>(script.size())) break;
    long answered = 0;
    for (char byte = 0; answered < answers && read(fromDriver[0], &byte, 1) == 1;) answered += byte == '\n';
    const auto start = Clock::now();
    if (write(toDriver[1], "quit\n", 5) != 5) break;
    close(toDriver[1]);
    int status = 0;
    waitpid(child, &status, 0);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    close(fromDriver[0]);
    std::error_code ignored;
    fs::remove_all(folder.Path() + "/data", ignored);
  }
}
BENCHMARK(QuitAfterFlingingSlowCovers)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosk
