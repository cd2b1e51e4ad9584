#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"

namespace {

// True when every command succeeded.
bool Drive(const vosk::Options& options) {
  std::ifstream file(options.script);
  if (!options.script.empty() && !file) throw std::runtime_error("cannot read " + options.script);
  std::istream& script = options.script.empty() ? std::cin : file;

  vosk::Driver driver(options);
  driver.Launch();
  bool allWell = true;
  for (std::string line; !driver.HasQuit() && std::getline(script, line);) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    const nlohmann::ordered_json answer = driver.Run(line);
    std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    allWell &= answer["ok"].get<bool>();
  }
  driver.Quit();
  return allWell;
}

}  // namespace

int main(int argc, char** argv) {
  vosk::Options options;
  if (const auto status = options.Parse(argc, argv, true)) return *status;
  try {
    return Drive(options) ? 0 : 1;
  } catch (const std::exception& failure) {
    std::cerr << "vosk-drive: " << failure.what() << '\n';
    return 1;
  }
}
