// The frame's clocks, in seconds. Game time runs at the time scale; unscaled time counts the same frames at scale 1.
#pragma once

namespace vosk::Time {

inline constexpr float kPhysicsStep = 0.02f;

// Game time that this frame covers; `kPhysicsStep` inside a physics step.
float Delta();
float UnscaledDelta();
double Now();
double Unscaled();
// By the device's clock, so it includes the time in which no frames ran.
double RealSinceStart();

float Scale();
// Takes effect with the next frame.
void SetScale(float scale);

}  // namespace vosk::Time
