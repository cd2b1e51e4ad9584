// The attack of a unit, on a child of it. It files the bodies that enter its reach, and while there are any it attacks
// the nearest, cools down or reloads, and attacks again. The layers decide whose bodies those are.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/battle/WeaponData.h"
#include "game/units/CharacterSprite.h"
#include "game/units/TargetList.h"

namespace vosk {

class Character;
class CircleCollider;
class RaycastHitCollider;
class TimeIndicator;
struct CharacterData;

class Weapon : public Component {
 public:
  // Where a projectile starts, for each way the unit may face.
  struct DirectionOffset {
    Vec2 right;
    Vec2 left;
    Vec2 forward;
    Vec2 back;

    Vec2 Facing(FaceDirection direction) const;
  };

  bool isDebug = false;
  AttackData attackData;
  DirectionSprite sprite;  // the unit's attack; without frames the unit keeps its own
  DirectionOffset projectileOffset;
  List<DirectionOffset> projectileOffsets;  // one for each of `projectileAngles`

  TargetList attackTargets;
  bool isAttacking = false;      // from the start of an attack to its hit or shot
  bool attackAnimation = false;  // while the unit plays it
  int currentAmmo = 0;
  float currentAttackCool = 0;

  void SetAttackData(const CharacterData& data);
  void SetAttackRange(float range);
  void SetExplore() { attackData.moving = true; }
  void SetCurrentWeapon();
  void Init();
  void Active(bool active);
  void Dead() { SetActive(false); }

  bool HasEnemy() const { return !attackTargets.Empty(); }
  // Whether the unit may walk now.
  bool Moving() const { return attackData.moving || !attackAnimation; }
  // How near the unit must come to a body to have it in reach.
  float GetDistance() const;
  std::string GetAmmoState() const;
  void ChargeAmmo(int ammo);
  bool IsLock() const { return isLock; }
  void SetIsLock(bool lock);

  void AddAttackTarget(HPObject& enemy);
  void RemoveAttackTarget(const HPObject& enemy) { attackTargets.Remove(enemy); }

 protected:
  // One attack, from choosing the target to the start of the cool-down.
  virtual Routine Attack();

  Character& Owner();
  // The nearest that is alive; the attack is called off when there is none.
  Ref<HPObject> ChooseTarget();
  Routine WindUp(Ref<HPObject> target);
  void FinishAttack(bool mayReload);

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void ChooseReach();
  bool IsEmpty() const { return attackData.maxAmmo > 0 && currentAmmo <= 0; }
  void TryAttack();
  Routine PlayAttackAnimation(Vec2 target);
  void Shoot(HPObject& target);
  void ShootProjectile(HPObject& target, Vec2 offset, float angle);
  void Strike(HPObject& nearest);
  Routine CoolDown();
  Routine Reload();
  void CloseReloadIndicator();

  Ref<Character> character;
  Ref<CircleCollider> circleCollider;      // the reach in the town
  Ref<RaycastHitCollider> attackCollider;  // and on a trip, where walls cut it short
  Ref<TimeIndicator> reloadIndicator;
  RoutineHandle animation;
  bool isLock = false;
};

// Hurts the `atkNum` nearest at once, with no animation and no critical hits.
class DotDamageAttack : public Weapon {
 private:
  Routine Attack() override;
};

// Kills its owner, whose death blast does the damage.
class SuicideAttack : public Weapon {
 private:
  Routine Attack() override;
};

// Calls more zombies, of its owner's level.
class Summoner : public Weapon {
 public:
  int summonId = 0;
  int summonNum = 0;
  float range = 0;           // how far they scatter
  bool targetSpawn = false;  // around the target instead of the owner

 private:
  Routine Attack() override;
};

}  // namespace vosk
