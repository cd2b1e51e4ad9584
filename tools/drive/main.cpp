#include <fmt/format.h>
#include <pthread.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "drive/Driver.h"

namespace {

// No command is near this long. A script that is no text might hold no line break at all.
constexpr std::size_t kLongestLine = 4096;

// False at the end of the script, and after a line that is too long: what follows it cannot be told apart.
bool ReadLine(std::istream& script, std::string& line, bool& tooLong) {
  line.clear();
  for (char c = 0; script.get(c) && c != '\n';) {
    if (line.size() == kLongestLine) return !(tooLong = true);
    line += c;
  }
  return script || !line.empty();
}

constexpr int kStops[] = {SIGTERM, SIGINT, SIGHUP};

sigset_t Stops() {
  sigset_t stops;
  sigemptyset(&stops);
  for (const int stop : kStops) sigaddset(&stops, stop);
  return stops;
}

std::mutex ownFolderLock;
std::string ownFolder;  // the driver's own data folder, once it has one

// A stop that comes from outside waits for this thread, which removes the driver's own folder, if it has one, before
// the process ends by it. No handler could remove a folder safely, so every other thread keeps these signals blocked.
// It waits from the start, so that a stop ends the driver wherever it is held up.
void RemoveOnStop() {
  std::thread([] {
    const sigset_t stops = Stops();
    int stop = 0;
    if (sigwait(&stops, &stop) != 0) return;
    std::error_code ignored;
    const std::lock_guard locked(ownFolderLock);
    if (!ownFolder.empty()) std::filesystem::remove_all(ownFolder, ignored);
    std::signal(stop, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &stops, nullptr);
    raise(stop);
  }).detach();
}

// True when every command succeeded.
bool Drive(const vosk::Options& options) {
  std::ifstream file(options.script);
  if (!options.script.empty() && !file) throw std::runtime_error("cannot read " + options.script);
  std::istream& script = options.script.empty() ? std::cin : file;

  vosk::Driver driver(options);
  {
    const std::lock_guard locked(ownFolderLock);
    ownFolder = driver.OwnFolder();
  }
  driver.Launch();
  bool allWell = true;
  bool tooLong = false;
  for (std::string line; !driver.HasQuit() && ReadLine(script, line, tooLong);) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    const nlohmann::ordered_json answer = driver.Run(line);
    std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    allWell &= answer["ok"].get<bool>();
  }
  if (tooLong) {
    const nlohmann::ordered_json refusal{
        {"ok", false}, {"error", fmt::format("a line is longer than {} bytes; the script ends here", kLongestLine)}};
    std::cout << refusal.dump() << std::endl;
    allWell = false;
  }
  driver.Quit();
  return allWell;
}

}  // namespace

int main(int argc, char** argv) {
  vosk::Options options;
  if (const auto status = options.Parse(argc, argv, true)) return *status;
  // Before any thread starts, so that all of them inherit it.
  const sigset_t stops = Stops();
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  RemoveOnStop();
  try {
    return Drive(options) ? 0 : 1;
  } catch (const std::exception& failure) {
    std::cerr << "vosk-drive: " << failure.what() << '\n';
    return 1;
  }
}
