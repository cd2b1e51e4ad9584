/*
 * Turns finger and wheel input into moves and size changes of the rig, once per camera frame. Each
 * frame compares the tracked fingers with a copy from the frame before: one finger pans, two pan
 * and zoom, none lets the last velocity glide out. All moves go through the rig, which keeps them
 * inside its limits.
 */
#include "engine/camera/CameraPanZoom.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/camera/CameraRig.h"
#include "engine/content/Describe.h"
#include "engine/ui/Ui.h"

namespace vosk {
namespace {

constexpr float kPanThreshold = 0.008f;  // of the screen's height; a tap may wobble that much
constexpr float kZoomPerNotch = 0.9f;
constexpr float kGlideKept = 0.01f;  // of the speed, after a second
constexpr float kVelocityRate = 20;  // how quickly the glide's speed follows the finger, per second
constexpr float kSlowestGlide = 0.05f;

}  // namespace

COMPONENT(CameraPanZoom, Component) { SETTINGS(allowPan, allowZoom, minSize, maxSize); }

void CameraPanZoom::OnDisable() {
  fingers.clear();
  velocity = {};
  panning = false;
}

void CameraPanZoom::OnCameraFrame() {
  CameraRig& rig = *GetComponent<CameraRig>();
  const List<Finger> before = fingers;
  TrackFingers();
  // While the rig travels into a room, fingers are still tracked but move nothing, so the first
  // drag afterwards does not jump.
  if (rig.travel) {
    velocity = {};
    return;
  }

  const Input& input = Input::Get();
  if (input.Wheel() != 0 && !Ui::Get().Covers(input.PointerPosition())) {
    // Two notches give 0.9 * 0.9 = 0.81 of the size; one notch back gives about 1.11.
    Zoom(rig, std::pow(kZoomPerNotch, input.Wheel()), input.PointerPosition());
  }

  // The start is compared as well, because a finger may lift and come down again under the same id
  // between two frames.
  const bool sameFingers =
      std::equal(before.begin(), before.end(), fingers.begin(), fingers.end(),
                 [](const Finger& a, const Finger& b) { return a.id == b.id && a.start == b.start; });
  if (fingers.empty()) {
    panning = false;
    Glide(rig);
  } else if (!sameFingers) {
    // After a change of fingers the old positions are no measure of movement, so this frame moves
    // nothing.
    velocity = {};
  } else if (fingers.Count() == 1) {
    // On a screen 1136 pixels high this is about 9 pixels. Once passed, the drag goes on until all
    // fingers are up.
    const float threshold = kPanThreshold * Engine::Get().ScreenSize().y;
    panning = panning || Distance(fingers[0].position, fingers[0].start) > threshold;
    if (panning) Pan(rig, fingers[0].position - before[0].position);
  } else {
    const Vec2 middle = (fingers[0].position + fingers[1].position) / 2;
    const float gap = Distance(fingers[0].position, fingers[1].position);
    // Pans first, so that the zoom holds the point already brought under the new middle. A gap
    // growing from 100 to 200 pixels gives the factor 0.5, which halves the view.
    Pan(rig, middle - (before[0].position + before[1].position) / 2);
    if (gap > 0) Zoom(rig, Distance(before[0].position, before[1].position) / gap, middle);
  }
}

void CameraPanZoom::TrackFingers() {
  for (const Touch& touch : Input::Get().Changes()) {
    // A new touch also drops an old entry with its id, so no id is listed twice.
    if (touch.phase != Touch::Phase::Moved)
      fingers.RemoveIf([&](const Finger& finger) { return finger.id == touch.finger; });
    if (touch.phase == Touch::Phase::Began && !Ui::Get().Holds(touch.finger)) {
      fingers.push_back({touch.finger, touch.position});
    }
    for (Finger& finger : fingers) {
      if (finger.id == touch.finger) finger.position = touch.position;
    }
  }
}

void CameraPanZoom::Pan(CameraRig& rig, Vec2 pixels) {
  if (!allowPan) return;
  // Negative because the camera goes against the finger, which makes the world follow it.
  const Vec2 shift = -pixels / rig.GameCamera().PixelsPerUnit();
  const float seconds = Time::UnscaledDelta();
  // At 60 frames a second the velocity goes a third of the way to the finger's speed each frame. A
  // finger held still before lifting thus leaves little glide.
  if (seconds > 0) velocity = Lerp(velocity, shift / seconds, kVelocityRate * seconds);
  rig.MoveTo(rig.Center() + shift);
}

void CameraPanZoom::Glide(CameraRig& rig) {
  if (velocity.Length() < kSlowestGlide) return;
  rig.MoveTo(rig.Center() + velocity * Time::UnscaledDelta());
  // The power makes the decay independent of the frame rate: half a second leaves a tenth of the
  // speed.
  velocity *= std::pow(kGlideKept, Time::UnscaledDelta());
}

// The world stays put under `screenPoint`.
void CameraPanZoom::Zoom(CameraRig& rig, float factor, Vec2 screenPoint) const {
  if (!allowZoom) return;
  Camera& camera = rig.GameCamera();
  const auto [min, max] = rig.Limits();
  const Vec2 view = camera.ViewSize();
  // The size at which the view just fills the limits on the tighter axis. At size 5 with a 6 by 10
  // view in limits of 9 by 20, that is 5 * 1.5 = 7.5.
  const float largest = std::min(maxSize, camera.size * std::min((max.x - min.x) / view.x, (max.y - min.y) / view.y));

  const Vec2 held = camera.ScreenToWorld(screenPoint);
  // Both ends are widened to take in the current size, so a camera already outside the range does
  // not jump, and the lower end can't exceed the upper.
  camera.size = std::clamp(camera.size * factor, std::min(minSize, camera.size), std::max(largest, camera.size));
  rig.MoveTo(rig.Center() + held - camera.ScreenToWorld(screenPoint));
}

}  // namespace vosk
