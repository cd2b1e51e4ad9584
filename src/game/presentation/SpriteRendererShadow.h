// The night look: the sprite shows only inside the light, and a dark copy of it outside.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class SpriteRenderer;

class SpriteRendererShadow : public Component {
 public:
  Ref<SpriteRenderer> targetSprite;  // the object's own when unset
  Ref<SpriteRenderer> shadowSprite;  // the child "shadow" when unset, which is made if need be
  float shadowColor = 0.1f;

 private:
  void OnCreate() override;
  void OnLateFrame() override;
};

}  // namespace vosk
