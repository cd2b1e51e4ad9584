// Does whatever a player's hands and device can, in an order that only its seed explains. It favours the controls that
// it has used least, and now and then plays in earnest for a while, so that it also gets behind what luck seldom opens.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>

#include "engine/core/Math.h"

namespace vosk {

class Driver;

class RandomPlayer {
 public:
  RandomPlayer(Driver& game, std::uint64_t seed) : game(game), chance(seed) {}

  // One input and the pause after it. It may quit the game. Throws when it has left a holding negative.
  void Act();
  // Plays the tutorial's lesson, if one runs, to its end. Throws when it can only be skipped.
  void FinishLesson();
  // By taps and the back key alone, to a town that answers. Throws when there is no way.
  void GoHome();

  // The last inputs, a line each.
  std::string Journal() const;
  // How often each handler was tapped, and each popup and scene met.
  const std::map<std::string, int>& Met() const { return met; }

 private:
  int Below(int limit) { return static_cast<int>(chance() % static_cast<unsigned>(limit)); }
  Vec2 Anywhere();
  Vec2 AnyControl();
  Vec2 AnyUnit();
  bool TryTap(const std::string& name);
  void Note(std::string line);

  void TapControl();
  void TapTwoAtOnce();
  void TapAnywhere();
  void DragControl();
  void DragAnywhere();
  void Hold();
  void Zoom();
  void Back();
  void StepAway();
  void JumpClock();
  void Resize();
  void SwitchLanguage();
  void PlayInEarnest();
  void FollowTutorial();
  void VisitBuilding();
  void Linger();

  void Settle();
  void StepHomewards();
  bool IsHome() const;

  Driver& game;
  std::mt19937_64 chance;
  bool hurried = false;
  std::deque<std::string> journal;
  std::map<std::string, int> met;
};

}  // namespace vosk
