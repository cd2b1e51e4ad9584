// Walks the active objects of one canvas in the order of drawing, for painting, hit testing and reading alike.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/graphics/Geometry.h"
#include "engine/ui/Canvas.h"

namespace vosk {

class Button;

// The enabled widgets of one object.
class Widgets {
 public:
  explicit Widgets(const SceneObject& object);

  std::span<const Graphic* const> Drawn() const { return {graphics.data(), graphicCount}; }

  const Canvas* canvas = nullptr;
  const CanvasGroup* group = nullptr;
  const Mask* mask = nullptr;
  const Button* button = nullptr;

 private:
  std::array<const Graphic*, 4> graphics{};
  std::size_t graphicCount = 0;
};

// What the groups and masks above an object make of it. Rectangles are in screen pixels.
struct Surroundings {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  Rect clip;
  // The nearest mask, and the clip around it.
  const Mask* mask = nullptr;
  Rect maskArea;
  Rect outerClip;

  // Those of a canvas's own object: the screen, and the groups above it.
  static Surroundings Of(const Canvas& canvas);
  void Enter(const CanvasGroup& group);
  void Enter(const Mask& entered, const Rect& area);
};

using CanvasVisitor = std::function<void(SceneObject& object, const Widgets& widgets, const Surroundings& around)>;
void WalkCanvas(const Canvas& canvas, const Camera& camera, const CanvasVisitor& visit);

}  // namespace vosk
