// The root of a piece of interface: it draws the graphics below it in scene order, and they can be pressed.
#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Widget.h"

namespace vosk {

class Canvas : public Renderer {
 public:
  // SCREEN: it stays at the world's origin, its rectangle is `referenceSize` widened or heightened to the screen, and
  // its camera shows exactly that. Inside another canvas it only gives its objects a `sortingOrder` of their own.
  // WORLD: it is drawn among the sprites. At scale 0.01 its units are design pixels.
  enum class Mode { SCREEN, WORLD };

  Mode mode = Mode::SCREEN;
  Vec2 referenceSize{640, 1136};
  // A screen canvas without one makes its own, above all others. Masks left at "all" are emptied, so that the camera
  // does not show the world as well.
  Ref<Camera> camera;

  void FitScreen();
  bool IsSeenBy(const Camera& viewer, const Rect& view) const override;
  void Paint(Painter& painter) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Roster<Canvas>::Seat canvasSeat{this};
};

// Fades and locks everything at and below its object.
class CanvasGroup : public Widget {
 public:
  CanvasGroup() : Widget(Role::Group) {}

  float alpha = 1;
  bool interactable = true;    // if not, presses stop here but nothing hears of them
  bool blocksRaycasts = true;  // if not, presses pass through
};

// Cuts what is below its object to a shape, and presses to its rectangle.
class Mask : public Widget {
 public:
  // SPRITE is the shape of the object's image, and costs draw calls.
  enum class Shape { RECTANGLE, SPRITE };

  Mask() : Widget(Role::Mask) {}

  Shape shape = Shape::RECTANGLE;
  bool showGraphic = true;  // whether the object's own image is drawn too
};

}  // namespace vosk
