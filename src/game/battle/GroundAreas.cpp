/*
 * Applies the effects of ground areas through trigger events. The damage area keeps a list of
 * those inside, which a repeating routine reads; the surface sets a walking factor on entry and
 * puts it back to 1 on exit.
 */
#include "game/battle/GroundAreas.h"

#include "engine/content/Describe.h"
#include "engine/physics/Collider.h"
#include "game/units/CharacterMove.h"
#include "game/units/HPObject.h"

namespace vosk {

COMPONENT(RateDamageCharacter, Component) { SETTINGS(damage, damageRate); }
COMPONENT(SurfaceObject, Component) { SETTINGS(speed); }

void RateDamageCharacter::OnEnable() {
  // Enabling the area again must not leave two loops that both deal damage.
  hurting.Stop();
  hurting = Start(Hurt());
}

Routine RateDamageCharacter::Hurt() {
  while (true) {
    // Only the first in the list is hurt; when it leaves, the next in order takes its place. The
    // wait goes on while the area is empty.
    if (!targets.empty()) targets.front()->Damage(damage);
    co_await Seconds(damageRate);
  }
}

void RateDamageCharacter::OnTriggerEnter(Collider& other) {
  if (const Ref<HPObject> target = other.GetComponent<HPObject>()) targets.push_back(target);
}

void RateDamageCharacter::OnTriggerExit(Collider& other) { targets.Remove(other.GetComponent<HPObject>()); }

void SurfaceObject::OnTriggerEnter(Collider& other) {
  if (const Ref<CharacterMove> move = other.GetComponent<CharacterMove>()) move->speedResistance = speed;
}

void SurfaceObject::OnTriggerExit(Collider& other) {
  if (const Ref<CharacterMove> move = other.GetComponent<CharacterMove>()) move->speedResistance = 1;
}

}  // namespace vosk
