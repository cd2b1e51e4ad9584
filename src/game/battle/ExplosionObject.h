// Blasts. Each deals its full damage up to `maxDamageDistance`, and from there less and less, down to the share
// `minDamage` at its rim.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vosk {

class CircleCollider;
class UI2DSpriteAnimation;

// Goes off by itself, and measures to the nearest edge of a body.
class ExplosionObject : public Component {
 public:
  Ref<Collider> hitCollider;
  float explosionDelay = 0;
  float explosionDuration = 0;  // how long it hurts what enters
  float maxDamageDistance = 0.5f;
  float minDamage = 0.5f;
  Ref<UI2DSpriteAnimation> ani;
  std::string sound;
  Event<> completeEvent;

  void Explosion(int fullDamage);

 private:
  void OnTriggerEnter(Collider& other) override;

  Routine Blast();

  int damage = 0;
  RoutineHandle blast;
};

// Hurts while its owner has its collider on, and measures to a unit's feet.
class ExplosionDamage : public Component {
 public:
  Ref<CircleCollider> circleCollider;
  float maxDamageDistance = 0.5f;
  float minDamage = 0.5f;
  int damage = 0;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vosk
