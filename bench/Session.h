// The real game in a data folder of its own, for one benchmark.
#pragma once

#include <functional>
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
  // Recruits every survivor, and stands every building idle at that level.
  void GrowTown(int level);
  // The real seconds that it takes to open a screen, run a frame and list what it draws.
  double TimeOpening(const std::function<void()>& open);

  TemporaryFolder dataFolder;
  std::unique_ptr<Driver> game;
};

}  // namespace vosk
