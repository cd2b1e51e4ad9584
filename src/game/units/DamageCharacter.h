// The small ways in which a unit hurts, or is hurt, without a weapon.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class HPObject;

// Hurts whatever enters its trigger, once.
class DamageCharacter : public Component {
 public:
  int damage = 0;

 private:
  void OnTriggerEnter(Collider& other) override;
};

// An aura: hurts whatever touches it, at once and then every `damageTime` seconds.
class DotDamageCharacter : public Component {
 public:
  int damage = 0;
  float damageTime = 1;
  bool selfDamage = false;  // each hit costs `selfHP` as much
  Ref<HPObject> selfHP;

 private:
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(Collider& other) override { OnTriggerEnter(other); }
  void OnCollisionExit(Collider& other) override { OnTriggerExit(other); }

  Routine Hurt(Ref<HPObject> target);

  OrderedMap<const HPObject*, RoutineHandle> damageMap;
};

}  // namespace vosk
