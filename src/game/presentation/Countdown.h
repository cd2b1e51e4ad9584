// The countdowns behind labels that tick.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"

namespace vosk {

// Paces a routine at one step a second of game time. Waiting `Seconds(1)` again and again would lose the rest of a
// frame each time, which adds up to a minute in an hour's countdown.
class SecondTicker {
 public:
  Wait Next() { return Seconds(static_cast<float>(++due - Time::Now())); }

 private:
  double due = Time::Now();
};

// Shows the count at once and again after each second of game time, down to 0; then calls `done`.
inline Routine CountSecondsDown(int seconds, std::function<void(int)> show, Action done = {}) {
  show(seconds);
  for (SecondTicker ticker; seconds > 0;) {
    co_await ticker.Next();
    show(--seconds);
  }
  if (done) done();
}

}  // namespace vosk
