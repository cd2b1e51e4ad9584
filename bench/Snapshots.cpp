// Opening the cloud copies' sheet over one copy that holds many keys besides its own, as a file in a synced folder may:
// as many as a copy may hold and still be listed, and far more.
// The time is that of the tap: listing the copies, making the sheet, a frame and its draw list.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "Session.h"
#include "game/foundation/RecordJson.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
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

}  // namespace
}  // namespace vosk
