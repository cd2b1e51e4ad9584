/*
 * Turns the real length of a frame into game time and pays that out to physics in fixed steps.
 * `BeginFrame` comes first in a frame, then `NextPhysicsStep` until it returns false; the `Time`
 * functions read the fields these leave behind.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace vosk {
namespace {

// After a stall the game slows down rather than leaps.
constexpr float kLongestFrame = 0.1f;

}  // namespace

FrameClock::FrameClock() : launched(Platform::Get().clock->Steady()) {}

void FrameClock::BeginFrame(float realSeconds) {
  unscaledDelta = std::clamp(realSeconds, 0.f, kLongestFrame);
  delta = frameDelta = unscaledDelta * scale;
  unscaled += unscaledDelta;
  now += delta;
  physicsOwed += delta;
}

// The call that returns false puts the frame's own length back into `delta`, so a loop must run to
// that end. With 0.05 owed, two steps run and about 0.01 is carried over.
bool FrameClock::NextPhysicsStep() {
  const bool due = physicsOwed >= Time::kPhysicsStep;
  if (due) physicsOwed -= Time::kPhysicsStep;
  delta = due ? Time::kPhysicsStep : frameDelta;
  return due;
}

float Time::Delta() { return FrameClock::Get().delta; }
float Time::UnscaledDelta() { return FrameClock::Get().unscaledDelta; }
double Time::Now() { return FrameClock::Get().now; }
double Time::Unscaled() { return FrameClock::Get().unscaled; }
double Time::RealSinceStart() { return Platform::Get().clock->Steady() - FrameClock::Get().launched; }
float Time::Scale() { return FrameClock::Get().scale; }
// Zero, negative and not-a-number scales all stop game time.
void Time::SetScale(float scale) { FrameClock::Get().scale = scale > 0 ? std::min(scale, 100.f) : 0; }

}  // namespace vosk
