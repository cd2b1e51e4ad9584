// A sprite stretched over its object's rectangle. An object that has no size takes its sprite's, and keeps to it when
// the sprite changes.
#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Widget.h"

namespace vosk {

class Image : public Graphic, private Arranger {
 public:
  // SIMPLE and FILLED are the same, and both slice a sprite that has a border: any image shows only its `fillAmount`.
  enum class Type { SIMPLE, SLICED, TILED, FILLED };
  // From the left, from the bottom, or clockwise from the top.
  enum class FillMethod { HORIZONTAL, VERTICAL, RADIAL };

  const Sprite* sprite = nullptr;
  bool solid = false;  // without a sprite: a plain rectangle instead of nothing
  Type type = Type::SIMPLE;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::HORIZONTAL;
  bool fillReversed = false;
  bool preserveAspect = false;
  bool flipX = false;
  float borderScale = 1;  // of a sliced border or a tile

  void SetNativeSize();
  void Paint(Painter& painter) const override;
  // Without the empty margins of a stretched sprite.
  Rect Shown() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override { StopArranging(); }

 private:
  void Arrange() override;
  Rect Area() const;

  Vec2 takenSize;  // while the object's size is this, it follows the sprite
};

}  // namespace vosk
