// What the command line says about a run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vosk {

struct Options {
  std::string dataFolder;             // when empty, the player's own, or the driver's new one
  std::vector<std::string> settings;  // "KEY=VALUE"
  int width = 0;                      // 0: as suits the program
  int height = 0;

  // The driver's own.
  std::string contentFolder;  // the one beside the program when empty
  std::uint64_t seed = 1;
  std::string now = "2030-01-31T12:00:00";
  std::string language = "en";
  std::string script;  // standard input when empty

  // Fills in the options. Gives the exit status when the program should end here, having said why.
  std::optional<int> Parse(int argc, char** argv, bool forDriver);
};

}  // namespace vosk
