// The countdown behind a label that ticks.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

namespace vosk {

// Shows the count at once and again after each second of game time, down to 0; then calls `done`.
inline Routine CountSecondsDown(int seconds, std::function<void(int)> show, Action done = {}) {
  show(seconds);
  while (seconds > 0) {
    co_await Seconds(1);
    show(--seconds);
  }
  if (done) done();
}

}  // namespace vosk
