/*
 * Deals contact damage to an `HPObject`, once on entry or in a repeating routine. The aura keeps
 * one routine for each target in `damageMap`; leaving the trigger or disabling the component stops
 * it, and the routine removes its own entry when the target dies or goes inactive.
 */
#include "game/units/DamageCharacter.h"

#include "engine/content/Describe.h"
#include "engine/physics/Collider.h"
#include "game/units/HPObject.h"

namespace vosk {

COMPONENT(DamageCharacter, Component) { SETTINGS(damage); }
COMPONENT(DotDamageCharacter, Component) { SETTINGS(damage, damageTime, selfDamage, selfHP); }

void DamageCharacter::OnTriggerEnter(Collider& other) {
  if (!IsActive()) return;
  if (const Ref<HPObject> target = other.GetComponent<HPObject>()) target->Damage(damage);
}

void DotDamageCharacter::OnDisable() {
  StopAllRoutines();
  damageMap.clear();
}

void DotDamageCharacter::OnTriggerEnter(Collider& other) {
  const Ref<HPObject> target = other.GetComponent<HPObject>();
  if (!target || damageMap.ValueOr(target).IsRunning()) return;
  // Entered beforehand, since the first hit may end the contact.
  damageMap[target] = {};
  RoutineHandle hurting = Start(Hurt(target));
  // The first hit lands inside `Start`. If it killed the target or ended the contact, the entry is
  // gone and the handle is stopped, not stored.
  if (RoutineHandle* entry = damageMap.Find(target)) {
    *entry = std::move(hurting);
  } else {
    hurting.Stop();
  }
}

void DotDamageCharacter::OnTriggerExit(Collider& other) {
  const Ref<HPObject> target = other.GetComponent<HPObject>();
  damageMap.ValueOr(target).Stop();
  damageMap.erase(target);
}

Routine DotDamageCharacter::Hurt(Ref<HPObject> target) {
  // The plain pointer still names the map entry after `target` has turned null during a wait.
  const HPObject* key = target;
  while (target && target->Alive() && target->IsActive()) {
    target->Damage(damage);
    if (selfDamage && selfHP) selfHP->Damage(damage);
    co_await Seconds(damageTime);
  }
  damageMap.erase(key);
}

}  // namespace vosk
