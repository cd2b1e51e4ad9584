/*
 * Each late frame, a sprite's sorting order is computed from its world height by the nearest
 * SpriteDepthOrder above it.
 */
#include "game/presentation/SpriteDepth.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"

namespace vosk {

COMPONENT(SpriteDepthOrder, Component) { SETTINGS(yPositionMin, yPositionMax, depthMin, depthMax); }
COMPONENT(SpriteDepth, Component) { SETTINGS(sprite); }

int SpriteDepthOrder::GetDepth(float yPosition) const {
  // World units per depth step. With the defaults 14 / 999 is about 0.014, so height 0 gives 1 +
  // 500 = 501.
  const float depthRate = (yPositionMax - yPositionMin) / static_cast<float>(depthMax - depthMin);
  return depthMin + CeilToInt((yPosition - yPositionMin) / depthRate);
}

void SpriteDepth::OnLateFrame() {
  if (!sprite) sprite = GetComponent<SpriteRenderer>();
  if (!order) order = GetComponentInParent<SpriteDepthOrder>();
  if (sprite && order) sprite->sortingOrder = order->GetDepth(Position().y);
}

}  // namespace vosk
