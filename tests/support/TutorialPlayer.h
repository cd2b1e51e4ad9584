// Plays the tutorial as a newcomer would: it taps what the marker points at, reads the dialogues and steers the trip.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace vosk {

class Driver;

class TutorialPlayer {
 public:
  // A category, and a step of it.
  using Place = std::pair<int, int>;

  explicit TutorialPlayer(Driver& game) : game(game) {}

  // Runs when a step has come to rest on the screen, before the player acts on it.
  std::function<void(Place)> onStep;

  // From the launch, through the intro if it shows, to the loaded town.
  void Begin();
  // Both throw when a step leads nowhere. The second also returns once the tutorial is over.
  void PlayToEnd();
  void PlayUntil(Place place);
  void Skip();

  static Place Here();
  static std::string Describe(Place place);

 private:
  bool IsReady() const;
  void Act();

  Driver& game;
};

}  // namespace vosk
