// A roof or a tree that turns half transparent while the camera's target stands behind it.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class SpriteRenderer;

class SpriteRendererTransparency : public Component {
 private:
  // By then the map has put it in its place, which it never leaves.
  void OnStart() override;
  void OnFrame() override;

  Ref<SpriteRenderer> sprite;
  Rect box;
  bool isTransparency = false;
};

}  // namespace vosk
