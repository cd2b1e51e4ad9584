// The pooled shots. One is placed by its shooter, started by a `Shoot` with the plain damage, and goes back to the pool
// once, in `Complete`.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/units/HPObject.h"

namespace vosk {

class ExplosionObject;
class SpriteRenderer;
class UI2DSpriteAnimation;

// Flies straight until it strikes or its time is up. With an explosion it ends when that has.
class Projectile : public Component {
 public:
  float speed = 0;
  float lifeDuration = 0;
  float force = 0;  // the knock-back, as a share of its own velocity
  float forceDuration = 0;
  bool splashDamage = false;  // it strikes everything that it meets in the same instant
  DamageType damageType = DamageType::NORMAL;
  Ref<SceneObject> bulletObj;
  Ref<ExplosionObject> explosionObj;

  int damage = 0;
  bool isCri = false;
  bool complete = false;
  Vec2 flyMove;

  // Only readies the shot; the kinds that take a target give it its motion.
  virtual void Shoot(HPObject& target, int shotDamage, bool critical);
  // Slower than `speed` when `to` is less than a unit away.
  virtual void Shoot(Vec2 from, Vec2 to, int shotDamage, bool critical);
  virtual void Shoot(float angle, int shotDamage, bool critical);
  void Complete();

 protected:
  void OnTriggerEnter(Collider& other) override;

  virtual void Hit(HPObject& enemy);
  void Arm(int shotDamage, bool critical);
  Routine CompleteAfter(Ref<UI2DSpriteAnimation> animation);

 private:
  void Launch(Vec2 velocity, float angle);
  Routine Fly();
};

// Lobbed in an arc, which is longer and higher the farther it goes. It explodes where it lands.
class ThrowProjectile : public Projectile {
 public:
  float throwDuration = 1;  // both for a throw of `defaultDistance`
  float throwHeight = 1;
  float defaultDistance = 3;
  Ref<SceneObject> throwObj;
  Ref<SceneObject> shadowObj;

  using Projectile::Shoot;
  void Shoot(HPObject& target, int shotDamage, bool critical) override;

 private:
  void OnDisable() override { flight.Kill(); }

  void Throw(Vec2 landing);
  void Land();

  Tween flight;
};

// A beam that strikes at once. A critical one deals no more than any other.
class ElectricProjectile : public Projectile {
 public:
  Ref<SpriteRenderer> sprite;
  Ref<UI2DSpriteAnimation> ani;

  using Projectile::Shoot;
  void Shoot(HPObject& target, int shotDamage, bool critical) override;
  // Only lays the beam out.
  void Shoot(Vec2 from, Vec2 to, int shotDamage, bool critical) override;
};

// Deals nothing itself, and sets a burn on every unit that it touches.
class FlameProjectile : public Projectile {
 public:
  std::string path;  // the burn's template
  float delay = 0;   // from the touch to the burn
  Ref<UI2DSpriteAnimation> ani;
  float duration = 0;  // without one it lasts one run of its animation

  using Projectile::Shoot;
  void Shoot(Vec2 from, Vec2 to, int shotDamage, bool critical) override;
  void Shoot(float angle, int shotDamage, bool critical) override;

 private:
  void OnTriggerEnter(Collider& other) override;

  void Hit(HPObject& enemy) override;
  Routine Ignite(Ref<HPObject> enemy);
  Routine BurnOut();
};

}  // namespace vosk
