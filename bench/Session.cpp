#include "Session.h"

namespace vosk {

Session::Session(std::vector<std::string> settings) {
  settings.insert(settings.begin(), "TUTORIAL=false");
  game = std::make_unique<Driver>(Options{dataFolder.Path(), std::move(settings)});
}

void Session::EnterTown() {
  game->Launch();
  game->EnterTown();
}

}  // namespace vosk
