// Paces a routine at one step a second of game time. Waiting `Seconds(1)` again and again would lose the rest of a
// frame each time, which adds up to a minute in an hour's countdown.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Routine.h"

namespace vosk {

class SecondTicker {
 public:
  Wait Next() { return Seconds(static_cast<float>(++due - Time::Now())); }

 private:
  double due = Time::Now();
};

}  // namespace vosk
