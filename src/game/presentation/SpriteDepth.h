// Sorts sprites by their height in the world.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class SpriteRenderer;

// On a parent of the sorted sprites. Content gives `depthMin` above `depthMax` where lower things are to be in front.
class SpriteDepthOrder : public Component {
 public:
  float yPositionMin = -7;
  float yPositionMax = 7;
  int depthMin = 1;
  int depthMax = 1000;

  // Not clamped to the range.
  int GetDepth(float yPosition) const;
};

class SpriteDepth : public Component {
 public:
  Ref<SpriteRenderer> sprite;  // the object's own when unset

 private:
  void OnLateFrame() override;

  Ref<SpriteDepthOrder> order;
};

}  // namespace vosk
