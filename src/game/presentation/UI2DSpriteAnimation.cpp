/*
 * Steps through a list of sprites by time, using the component's enabled state as its playing
 * state. OnFrame picks the next index when it is due, and ShowFrame draws it and sets the next due
 * time. Show swaps the list and starts over.
 */
#include "game/presentation/UI2DSpriteAnimation.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace vosk {

COMPONENT(UI2DSpriteAnimation, Component) {
  SETTINGS(frameIndex, framerate, ignoreTimeScale, loop, frames, pixelPerfect);
  HANDLERS(Play, Pause, ResetToBeginning);
}

void UI2DSpriteAnimation::Play() {
  if (frames.empty()) return;
  // A one-shot of 4 frames ends disabled at index 3; the next would be 4, which does not exist, so
  // it restarts at 0.
  if (!Enabled() && !loop && !frames.HasIndex(frameIndex + (framerate > 0 ? 1 : -1))) frameIndex = FirstFrame();
  SetEnabled(true);
  ShowFrame();
}

void UI2DSpriteAnimation::ResetToBeginning() {
  frameIndex = FirstFrame();
  ShowFrame();
}

void UI2DSpriteAnimation::Show(List<const Sprite*> newFrames) {
  if (isPlaying() && newFrames == frames) return;
  frames = std::move(newFrames);
  ResetToBeginning();
  Play();
}

void UI2DSpriteAnimation::OnFrame() {
  if (frames.empty()) return Pause();
  if (framerate == 0 || Now() <= mUpdate) return;
  const int next = frameIndex + (framerate < 0 ? -1 : 1);
  // A one-shot stops here with its last frame still showing.
  if (!loop && !frames.HasIndex(next)) return Pause();
  frameIndex = frames.HasIndex(next) ? next : FirstFrame();
  ShowFrame();
}

double UI2DSpriteAnimation::Now() const { return ignoreTimeScale ? Time::Unscaled() : Time::Now(); }

int UI2DSpriteAnimation::FirstFrame() const { return framerate < 0 ? std::max(frames.Count() - 1, 0) : 0; }

void UI2DSpriteAnimation::ShowFrame() {
  if (!spriteRenderer && !mImage) {
    spriteRenderer = GetComponent<SpriteRenderer>();
    mImage = GetComponent<Image>();
    if (!spriteRenderer && !mImage) return Pause();
  }
  if (frames.empty()) return;
  // The frames may have been swapped for fewer.
  if (!frames.HasIndex(frameIndex)) frameIndex = FirstFrame();
  // Counted from now, so a slow frame delays the animation but skips no pictures. A rate of 20 or
  // -20 gives 0.05 seconds.
  if (framerate != 0) mUpdate = Now() + 1.0 / std::abs(framerate);

  const Sprite* frame = frames[frameIndex];
  if (spriteRenderer) {
    spriteRenderer->sprite = frame;
    return;
  }
  mImage->sprite = frame;
  if (pixelPerfect) mImage->SetNativeSize();
}

}  // namespace vosk
