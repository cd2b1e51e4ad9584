// The real game in a data folder of its own, for one benchmark.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "support/Folders.h"

namespace vosk {

class Session {
 public:
  // With an empty scene; the tutorial is off.
  explicit Session(std::vector<std::string> settings = {});

  // Launches, taps the title, waits for the town and closes its popups.
  void EnterTown();

  TemporaryFolder dataFolder;
  std::unique_ptr<Driver> game;
};

}  // namespace vosk
