/*
 * Moves the battle's shots, deals their hits and hands them back to the pool. A shot begins with
 * Arm, which shows the bullet and hides the explosion; then Fly carries the plain kind, a tween
 * carries the lobbed one, and the beam is just laid between two points. Trigger events bring in
 * the hits of flying shots, while the beam hurts its target directly. More than one routine may
 * try to end the same shot, so they go through Complete, whose flag lets the first one through.
 */
#include "game/battle/Projectile.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/battle/Battlefield.h"
#include "game/battle/Critical.h"
#include "game/battle/ExplosionObject.h"
#include "game/battle/FlameDamageCharacter.h"
#include "game/foundation/Util.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/units/Character.h"
#include "game/units/CharacterMove.h"

namespace vosk {

COMPONENT(Projectile, Component) {
  SETTINGS(speed, lifeDuration, force, forceDuration, splashDamage, damageType, bulletObj, explosionObj);
  HANDLERS(Complete);
}
COMPONENT(ThrowProjectile, Projectile) { SETTINGS(throwDuration, throwHeight, defaultDistance, throwObj, shadowObj); }
COMPONENT(ElectricProjectile, Projectile) { SETTINGS(sprite, ani); }
COMPONENT(FlameProjectile, Projectile) { SETTINGS(path, delay, ani, duration); }

void Projectile::Arm(int shotDamage, bool critical) {
  complete = false;
  damage = shotDamage;
  isCri = critical;
  if (bulletObj) bulletObj->SetActive(true);
  if (explosionObj) explosionObj->SetActive(false);
  SetActive(true);
}

void Projectile::Shoot(HPObject&, int shotDamage, bool critical) { Arm(shotDamage, critical); }

void Projectile::Shoot(Vec2 from, Vec2 to, int shotDamage, bool critical) {
  Arm(shotDamage, critical);
  Launch(MoveTowards({}, to - from, 1) * speed, Util::GetAngle(from, to));
}

void Projectile::Shoot(float angle, int shotDamage, bool critical) {
  Arm(shotDamage, critical);
  Launch(Vec2::FromAngle(angle) * speed, angle);
}

void Projectile::Launch(Vec2 velocity, float angle) {
  flyMove = velocity;
  Object().SetRotation(angle);
  Start(Fly());
}

Routine Projectile::Fly() {
  // Hit hides the bullet, and that ends the flight early. A shot without a bulletObj has nothing
  // to hide, so in this loop the time alone ends it.
  for (float flown = 0; flown < lifeDuration && (!bulletObj || bulletObj->ActiveSelf()); flown += Time::Delta()) {
    SetPosition(Position() + flyMove * Time::Delta());
    co_await EndOfFrame();
  }
  co_await EndOfFrame();
  // While an explosion is active the shot is kept out of the pool, because Complete would switch
  // it off at once.
  if (!explosionObj || !explosionObj->IsActive()) Complete();
}

void Projectile::OnTriggerEnter(Collider& other) {
  // The first strike of a shot without an explosion sets complete. If three units are touched in
  // one physics step, the other two are still hit with splashDamage and skipped without it.
  if (complete && !splashDamage) return;
  if (const Ref<HPObject> enemy = other.GetComponent<HPObject>()) Hit(*enemy);
  if (!explosionObj) Complete();
}

void Projectile::Hit(HPObject& enemy) {
  if (bulletObj) bulletObj->SetActive(false);
  DealHit(enemy, Position(), damage, damageType, isCri);
  if (explosionObj) explosionObj->Explosion(HitDamage(damage, isCri));

  if (force <= 0 || forceDuration <= 0) return;
  if (const Ref<CharacterMove> move = enemy.GetComponent<CharacterMove>()) move->Force(flyMove * force, forceDuration);
}

void Projectile::Complete() {
  if (complete) return;
  complete = true;
  SetActive(false);
  Battlefield::Current().projectilePooler.Put(this);
}

Routine Projectile::CompleteAfter(Ref<UI2DSpriteAnimation> animation) {
  // A looping animation would never stop playing, and this routine would never reach Complete.
  animation->loop = false;
  animation->ResetToBeginning();
  animation->Play();
  while (animation->isPlaying()) co_await EndOfFrame();
  Complete();
}

void ThrowProjectile::Shoot(HPObject& target, int shotDamage, bool critical) {
  Arm(shotDamage, critical);
  Throw(target.GetClosestPostion(Position()));
}

void ThrowProjectile::Throw(Vec2 landing) {
  throwObj->SetActive(true);
  shadowObj->SetActive(true);

  const Vec2 from = Position();
  // With a defaultDistance of 3, a throw over 6 units has a stretch of 2: twice the time and twice
  // the height, so the ground speed stays the same.
  const float stretch = Distance(from, landing) / defaultDistance;
  const auto step = [this, from, landing, height = throwHeight * stretch](float share) {
    SetPosition(Lerp(from, landing, share));
    // Up and down along the two quarters of an ellipse.
    const float lift = Evaluate(Ease::OutCirc, 1 - std::abs(2 * share - 1));
    // The shot itself moves along the ground, and throwObj alone is lifted. At a share of 0.25 the
    // ease gets 0.5 and gives about 0.87 of the height; at 0.5 it gives all of it, at 0 and 1
    // none.
    throwObj->SetLocalPosition({0, height * lift});
  };
  // Resets throwObj at once, since a pooled shot whose flight was killed midway may still hold it
  // in the air.
  step(0);
  flight = Tween::Custom(this, throwDuration * stretch, [step] { return step; })
               .SetEase(Ease::Linear)
               .SetUnscaled(false)
               .OnComplete(this, &ThrowProjectile::Land);
}

void ThrowProjectile::Land() {
  throwObj->SetActive(false);
  shadowObj->SetActive(false);
  if (explosionObj) {
    explosionObj->Explosion(HitDamage(damage, isCri));
  } else {
    Complete();
  }
}

void ElectricProjectile::Shoot(HPObject& target, int shotDamage, bool critical) {
  Arm(shotDamage, critical);
  Shoot(Position(), target.GetCenterPosition(), shotDamage, critical);
  target.Damage(shotDamage, critical);
  Start(CompleteAfter(ani));
}

void ElectricProjectile::Shoot(Vec2 from, Vec2 to, int, bool) {
  sprite->size.x = Distance(from, to);
  Object().SetRotation(Util::GetAngle(from, to));
  ani->ResetToBeginning();
}

void FlameProjectile::Shoot(Vec2 from, Vec2 to, int shotDamage, bool critical) {
  Shoot(Util::GetAngle(from, to), shotDamage, critical);
}

void FlameProjectile::Shoot(float angle, int shotDamage, bool critical) {
  Projectile::Shoot(angle, shotDamage, critical);
  // Fly is already running from the base Shoot, so the flame ends with whichever runs out first: a
  // lifeDuration of 1 cuts off a duration of 3.
  Start(duration > 0 ? BurnOut() : CompleteAfter(ani));
}

Routine FlameProjectile::BurnOut() {
  ani->loop = true;
  ani->ResetToBeginning();
  ani->Play();
  co_await Seconds(duration);
  Complete();
}

void FlameProjectile::OnTriggerEnter(Collider& other) {
  if (const Ref<HPObject> enemy = other.GetComponent<HPObject>()) Hit(*enemy);
}

void FlameProjectile::Hit(HPObject& enemy) {
  if (!path.empty() && enemy.GetCharacter()) Start(Ignite(&enemy));
}

Routine FlameProjectile::Ignite(Ref<HPObject> enemy) {
  co_await Seconds(delay);
  if (!enemy) co_return;
  Battlefield& field = Battlefield::Current();
  const Ref<FlameDamageCharacter> burn = field.flamePooler.Get(path, field.battleTransform);
  burn->SetTargetSprite(enemy->GetCharacter()->GetSprite());
  burn->SetData(*enemy, HitDamage(damage, isCri));
}

}  // namespace vosk
