// Patches of ground that do something to whoever stands on them.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class HPObject;

// Hurts whoever has stood in the area longest, once every `damageRate` seconds.
class RateDamageCharacter : public Component {
 public:
  int damage = 0;
  float damageRate = 1;

 private:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Routine Hurt();

  List<Ref<HPObject>> targets;  // in order of entry
  RoutineHandle hurting;
};

// Units walk over it at `speed` times their pace.
class SurfaceObject : public Component {
 public:
  float speed = 1;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace vosk
