/*
 * Runs a turret's attack cycle against the bodies inside its trigger circle. The trigger events
 * keep attackTargets up to date, and Attack reads that list in a loop: Aim turns the turret and
 * plays the effects, Strike deals the hit or launches a projectile, and then the loop cools down.
 * Disabling stops the loop and empties the list; the next target to arrive starts it again.
 */
#include "game/battle/Turret.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/battle/Battlefield.h"
#include "game/battle/Critical.h"
#include "game/battle/Obstacle.h"
#include "game/battle/Projectile.h"
#include "game/foundation/Util.h"
#include "game/presentation/Effect.h"
#include "game/presentation/SoundManager.h"
#include "game/units/Character.h"

namespace vosk {

RECORD(TurretAttackData) { SETTINGS(rightEffect, leftEffect, forwardEffect, backEffect); }

COMPONENT(Turret, Component) { SETTINGS(attackData, fireEffect, turretAttackData, fieldObj, attackCollider); }

namespace {

constexpr float kRecoilFrameSeconds = 1.f / 15;

// The first frame is the turret at rest. It gives way to any other picture, such as the wreck.
Routine Recoil(Ref<SpriteRenderer> renderer, List<const Sprite*> frames) {
  for (int i = 1; i < frames.Count(); ++i) {
    renderer->sprite = frames[i];
    co_await Seconds(kRecoilFrameSeconds);
    if (renderer->sprite != frames[i]) co_return;
  }
  if (!frames.empty()) renderer->sprite = frames.front();
}

}  // namespace

const Ref<SceneObject>& TurretAttackData::Facing(FaceDirection direction) const {
  switch (direction) {
    case FaceDirection::LEFT: return leftEffect;
    case FaceDirection::FORWARD: return forwardEffect;
    case FaceDirection::BACK: return backEffect;
    default: return rightEffect;
  }
}

void Turret::Init() {
  cycle.Stop();
  cycle = Start(Attack());
}

void Turret::OnDisable() {
  cycle.Stop();
  attackTargets.Clear();
}

void Turret::SetAttackData(int damage, float radius, float damageCool) {
  attackData.damage = damage;
  attackData.range = radius;
  attackData.cool = damageCool;
  // The circle decides who becomes a target, so it must follow the range.
  attackCollider->radius = radius;
}

void Turret::SetAttackData(const CharacterData& data) {
  SetAttackData(data.statData.atk, data.modelData->attackRange, data.modelData->attackCool);
  attackData.cri = data.statData.cri;
}

void Turret::OnTriggerEnter(Collider& other) {
  if (const Ref<HPObject> enemy = other.GetComponent<HPObject>()) AddAttackTarget(*enemy);
}

void Turret::OnTriggerExit(Collider& other) {
  if (const Ref<HPObject> enemy = other.GetComponent<HPObject>()) RemoveAttackTarget(*enemy);
}

void Turret::AddAttackTarget(HPObject& enemy) {
  if (!attackTargets.Add(enemy)) Util::Debug("AddAttackTarget sameKey ", enemy.ID);
  // A running cycle is left alone: restarting it for a newcomer would skip the cool-down.
  if (!cycle.IsRunning()) Init();
}

Routine Turret::Attack() {
  while (true) {
    if (const Ref<HPObject> sighted = Util::GetClosestTransform(Position(), attackTargets)) {
      Aim(*sighted);
      co_await Seconds(attackData.attackDelay);
      // Chosen again, because the sighted one may have left during the delay. With none left
      // nothing is fired, but the cool-down still follows.
      if (const Ref<HPObject> target = Util::GetClosestTransform(Position(), attackTargets)) Strike(*target);
    }
    // Also the pause between looks at an empty list: with a cool of 2, a newcomer can wait up to 2
    // seconds. While firing, an attackDelay of 0.5 makes it one shot every 2.5 seconds.
    co_await Seconds(attackData.cool);
  }
}

void Turret::Aim(const HPObject& target) {
  const FaceDirection facing = Util::GetDirection(Util::GetAngle(fieldObj->Position(), target.Position()));
  fieldObj->SetDirection(facing);
  if (const CharacterSprite* look = fieldObj->spriteInfo.Facing(facing)) Start(Recoil(fieldObj->sprite, look->frames));
  if (!attackData.sound.empty()) SoundManager::Instance().PlayEffect(&Object(), attackData.sound, attackData.soundVol);
  if (fireEffect.empty()) return;

  // With a fireEffect set, the muzzle for the facing has to be set too, as it is used without a
  // test.
  const SceneObject& muzzle = *turretAttackData.Facing(facing);
  Battlefield::Current().PlayEffect(fireEffect, muzzle.Position())->Object().SetLocalRotation(muzzle.LocalRotation());
}

void Turret::Strike(HPObject& target) {
  const bool critical = attackData.RollCritical();
  if (attackData.projectile.empty()) {
    DealHit(target, Position(), attackData.damage, DamageType::NORMAL, critical);
    return;
  }
  const Ref<Projectile> projectile = Battlefield::Current().GetProjectile(attackData.projectile, Position());
  if (attackData.targeting) {
    projectile->Shoot(target, attackData.damage, critical);
  } else {
    // Gets a point fixed at this moment, so a target that moves on can be missed.
    projectile->Shoot(Position(), target.GetCenterPosition(), attackData.damage, critical);
  }
}

// Ties keep the earlier entry. An empty list gives 0 as well, so the caller has to know that there
// is an entry before using the index.
int Turret::GetClosestCharacter(const List<Ref<Character>>& characters) const {
  int closest = 0;
  float best = 1000;
  for (int i = 0; i < characters.Count(); ++i) {
    const float distance = Distance(Position(), characters[i]->Position());
    if (distance >= best) continue;
    best = distance;
    closest = i;
  }
  return closest;
}

}  // namespace vosk
