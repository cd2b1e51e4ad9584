/*
 * Fades a sprite to half alpha while the explore target's position lies in its box and the target
 * has a lower sorting order. The box is computed once, in OnStart, and OnFrame only tests against
 * it.
 */
#include "game/explore/SpriteRendererTransparency.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/explore/ExploreManager.h"

namespace vosk {

COMPONENT(SpriteRendererTransparency, Component) {}

void SpriteRendererTransparency::OnStart() {
  sprite = GetComponent<SpriteRenderer>();
  if (sprite->drawMode != DrawMode::SIMPLE) {
    box = Rect::Around(Position(), sprite->size);
    return;
  }
  const Rect drawn = sprite->sprite->Bounds();
  // Stretches the box to include the pivot: a picture drawn from y 1 to 4 covers 0 to 4.
  const Vec2 min{std::min(drawn.Min().x, 0.f), std::min(drawn.Min().y, 0.f)};
  const Vec2 max{std::max(drawn.Max().x, 0.f), std::max(drawn.Max().y, 0.f)};
  box = Rect::Between(Position() + min, Position() + max);
}

void SpriteRendererTransparency::OnFrame() {
  if (!ExploreManager::HasInstance()) return;
  const SpriteRenderer* target = ExploreManager::Instance().GetTargetSpriteRenderer();
  const bool hides = target && target->sortingOrder < sprite->sortingOrder && box.Contains(target->Position());
  // The alpha is written only when the state changes.
  if (hides == isTransparency) return;
  isTransparency = hides;
  sprite->color.a = hides ? 0.5f : 1;
}

}  // namespace vosk
