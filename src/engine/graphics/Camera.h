// An upright view of the world that fills the screen, centred on its object. Cameras draw in order of `depth`, and the
// first clears the screen. Screen points are pixels from the bottom left.
#pragma once

#include "engine/graphics/Roster.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vosk {

class Camera : public Component {
 public:
  float size = 5.68f;   // half the height of the view, in world units
  float minAspect = 0;  // on a screen narrower than this width to height, the view keeps its width and grows taller
  float maxAspect = 0;  // on a screen wider than this, the view keeps that width and grows shorter
  float depth = 0;
  Color background{0, 0, 0, 1};
  LayerMask cullingMask = LayerMask::All();  // the layers it shows
  LayerMask eventMask = LayerMask::All();    // the layers whose colliders can be tapped through it

  // The enabled camera whose object is tagged "MainCamera"; empty when there is none.
  static Ref<Camera> Main();

  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  float PixelsPerUnit() const;
  Affine ToScreen() const;
  // What it sees, in world units.
  Vec2 ViewSize() const;
  Rect View() const { return Rect::Around(Position(), ViewSize()); }

 private:
  friend class Graphics;

  void OnEnable() override;
  void OnDisable() override { seat.Leave(); }

  Roster<Camera>::Seat seat{this};
  int serial = 0;
};

}  // namespace vosk
