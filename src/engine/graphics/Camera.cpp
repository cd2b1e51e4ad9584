/*
 * Converts between world units and screen pixels with a scale worked out on each call from the
 * screen, `size` and the aspect limits. Enabling a camera enters it in the roster that `Main`
 * searches.
 */
#include "engine/graphics/Camera.h"

#include "engine/Engine.h"
#include "engine/content/Describe.h"
#include "engine/graphics/Graphics.h"

namespace vosk {
namespace {

constexpr float kSmallestSize = 1e-3f;

}  // namespace

COMPONENT(Camera, Component) { SETTINGS(size, minAspect, maxAspect, depth, background, cullingMask, eventMask); }

Ref<Camera> Camera::Main() {
  Camera* main = nullptr;
  // Of several tagged cameras the lowest serial wins, whatever the roster's order.
  Graphics::Get().cameras.ForEach([&](Camera& camera) {
    if (camera.Object().Tag() == "MainCamera" && (!main || camera.serial < main->serial)) main = &camera;
  });
  return main;
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  return (world - Position()) * PixelsPerUnit() + Engine::Get().ScreenSize() / 2;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  return (screen - Engine::Get().ScreenSize() / 2) / PixelsPerUnit() + Position();
}

// `height` is the pixel height that 2 * `size` units are fitted to. On a 1000 x 2000 screen with
// `minAspect` 0.75 and `size` 5 it is 1333, so a unit is 133 pixels and the view is 7.5 wide and
// 15 high. The lower bounds keep the result above zero, as `ScreenToWorld` divides by it.
float Camera::PixelsPerUnit() const {
  const Vec2 screen = Engine::Get().ScreenSize();
  float height = minAspect > 0 ? std::min(screen.y, screen.x / minAspect) : screen.y;
  if (maxAspect > 0) height = std::max(height, screen.x / maxAspect);
  return std::max(height, 1.f) / (2 * std::max(size, kSmallestSize));
}

Affine Camera::ToScreen() const { return {{PixelsPerUnit(), 0}, {0, PixelsPerUnit()}, WorldToScreen({})}; }

Vec2 Camera::ViewSize() const { return Engine::Get().ScreenSize() / PixelsPerUnit(); }

void Camera::OnEnable() {
  // Numbered once, so switching a camera off and on does not change its rank in `Main`.
  if (serial == 0) serial = Graphics::Get().NextSerial();
  seat.Join(Graphics::Get().cameras);
}

}  // namespace vosk
