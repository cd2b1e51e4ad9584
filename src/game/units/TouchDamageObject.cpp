/*
 * Turns a press on the box into damage for the parent unit. Each frame the box is switched by
 * whether the unit lives and, when the picture has changed, resized to it.
 */
#include "game/units/TouchDamageObject.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/foundation/Util.h"
#include "game/units/Character.h"

namespace vosk {

COMPONENT(TouchDamageObject, Component) { SETTINGS(touchDamage, sprite, boxCollider); }

void TouchDamageObject::OnCreate() { character = GetComponentInParent<Character>(); }

void TouchDamageObject::OnPointerDown(const PointerEvent&) {
  Character& unit = *character;
  Util::Debug("TouchDamageObject.OnPointerDown    ", unit.Object().Name());
  unit.GetHPObj()->Damage(touchDamage);
}

void TouchDamageObject::OnFrame() {
  // A corpse must not catch the taps meant for those behind it.
  boxCollider->SetEnabled(character->Alive());
  // With no picture the box keeps its last size.
  if (sprite->sprite == preSprite || !sprite->sprite) return;
  preSprite = sprite->sprite;
  // Both corners are measured from the pivot. A picture drawn from 0.5 to 2 units right of it gets
  // a width of 2, since the low side is pulled back to 0.
  const Vec2 low = (preSprite->drawn.Min() - preSprite->pivot) / kPixelsPerUnit;
  const Vec2 high = (preSprite->drawn.Max() - preSprite->pivot) / kPixelsPerUnit;
  // The pivot always lies inside the box.
  boxCollider->size = {std::max(high.x, 0.f) - std::min(low.x, 0.f), std::max(high.y, 0.f) - std::min(low.y, 0.f)};
}

}  // namespace vosk
