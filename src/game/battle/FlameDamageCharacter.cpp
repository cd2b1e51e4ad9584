/*
 * Plays one burn from start to end: SetData wakes the flame and starts Burn, which follows the
 * target frame by frame, deals the fire damage and hands the flame back to the pool.
 */
#include "game/battle/FlameDamageCharacter.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/battle/Battlefield.h"
#include "game/units/HPObject.h"

namespace vosk {

COMPONENT(FlameDamageCharacter, Component) { SETTINGS(tick, duration, offset, sprite); }

void FlameDamageCharacter::SetData(HPObject& target, int damage) {
  SetActive(true);
  Start(Burn(&target, damage));
}

Routine FlameDamageCharacter::Burn(Ref<HPObject> target, int damage) {
  // It goes out with the corpse, whose next life from the pool must not inherit it.
  for (float age = 0, sinceTick = 0; age < duration && target && target->IsActive();) {
    // The first hit comes one tick after the start. With a tick of 0.5 and a duration of 2 there
    // are at most three, as the loop ends before a fourth is due.
    if (sinceTick >= tick) {
      sinceTick = 0;
      target->Damage(damage, DamageType::FIRE, false);
    }
    if (sprite && targetSprite) sprite->sortingOrder = targetSprite->sortingOrder + 1;
    SetPosition(target->Position() + offset);
    sinceTick += Time::Delta();
    age += Time::Delta();
    co_await EndOfFrame();
  }
  SetActive(false);
  Battlefield::Current().flamePooler.Put(this);
}

}  // namespace vosk
