// A fixture for tests that treat the game roughly. VOSK_SEED moves them on to other games, and VOSK_GAMES sets how
// many each plays.
#pragma once

#include <cstdlib>

#include "support/RecordTest.h"

namespace vosk {

class RoughTest : public RecordTest {
 protected:
  static int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
  }

  // Calls `play` with the seed of each game, in an empty data folder, until one fails.
  void ForEachGame(const std::function<void(int seed)>& play);
  // What the next start will find.
  void Store(const Json& record);

  // A town with something of everything, and work under way. `level` is that of its buildings.
  static Json BusyTown(int level);
};

}  // namespace vosk
