// The state behind `Time`, which only the engine moves on.
#pragma once

#include "engine/core/Current.h"

namespace vosk {

class FrameClock : public Current<FrameClock> {
 public:
  FrameClock();

  void BeginFrame(float realSeconds);
  // True while game time owes another physics step; `delta` is that step's meanwhile.
  bool NextPhysicsStep();

  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaled = 0;
  const double launched;  // by the device's steady clock

 private:
  float frameDelta = 0;
  double physicsOwed = 0;
};

}  // namespace vosk
