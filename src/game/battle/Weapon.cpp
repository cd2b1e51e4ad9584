/*
 * Lets a unit attack what its reach touches, with hits, projectiles, its own death or summoned
 * zombies. Events that can make an attack possible, such as a new target, more ammo, an unlock or
 * the end of a cool-down, call TryAttack, which starts the Attack of the weapon's kind if the
 * conditions hold. The usual Attack chooses a target, winds up, acts and ends in FinishAttack,
 * which spends a round and starts CoolDown or Reload; both lead back to TryAttack. isAttacking,
 * currentAttackCool and the ammo hold back further attacks, so a path that breaks off must clear
 * isAttacking.
 */
#include "game/battle/Weapon.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Critical.h"
#include "game/battle/Projectile.h"
#include "game/battle/ZombieManager.h"
#include "game/explore/ExploreZombieManager.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/SoundManager.h"
#include "game/rules/GameManager.h"
#include "game/units/Character.h"
#include "game/units/RaycastHitCollider.h"

namespace vosk {

RECORD(Weapon::DirectionOffset) { SETTINGS(right, left, forward, back); }

COMPONENT(Weapon, Component) { SETTINGS(isDebug, attackData, sprite, projectileOffset, projectileOffsets); }
COMPONENT(DotDamageAttack, Weapon) {}
COMPONENT(SuicideAttack, Weapon) {}
COMPONENT(Summoner, Weapon) { SETTINGS(summonId, summonNum, range, targetSpawn); }

namespace {

constexpr int kCheatDamageFactor = 15;
constexpr float kReachMargin = 0.01f;  // so that a unit which stops at its reach does touch its target

bool InScene(GameManager::Scene scene) { return GameManager::Instance().CurrentScene() == scene; }

float Spread(float range) { return range > 0 ? Random::Range(-range, range) : 0; }

}  // namespace

Vec2 Weapon::DirectionOffset::Facing(FaceDirection direction) const {
  switch (direction) {
    case FaceDirection::RIGHT: return right;
    case FaceDirection::LEFT: return left;
    case FaceDirection::FORWARD: return forward;
    case FaceDirection::BACK: return back;
    case FaceDirection::NONE: break;
  }
  return {};
}

// Looked up on first use and kept. The weapon must sit under a Character, since the result is
// dereferenced untested.
Character& Weapon::Owner() {
  if (!character) character = GetComponentInParent<Character>();
  return *character;
}

void Weapon::OnCreate() {
  // Comes first, because the range set below is copied into whichever collider this makes.
  ChooseReach();
  const std::shared_ptr<CharacterData>& data = Owner().GetData();
  if (!data) return;
  SetAttackData(*data);

  const CharacterModelData& model = *data->modelData;
  if (InScene(GameManager::Scene::EXPLORE) && Object().LayerName() == "Player" &&
      model.attackRange > model.nightRange) {
    // A player's unit with an attackRange of 5 and a nightRange of 3 gets 3 times the rate here.
    SetAttackRange(model.nightRange * GameManager::raycastDistanceRate);
  }
}

void Weapon::ChooseReach() {
  if (circleCollider || attackCollider) return;
  if (GameManager::Instance().TargetScene() == GameManager::Scene::TOWN) {
    circleCollider = Object().GetOrAddComponent<CircleCollider>();
    circleCollider->isTrigger = true;
  } else {
    attackCollider = Object().GetOrAddComponent<RaycastHitCollider>();
  }
  SetAttackRange(attackData.range);
}

void Weapon::SetAttackData(const CharacterData& data) {
  const bool buffed = GameManager::Instance().IsCheat(Cheat::Type::ATK_BUFF) && Object().LayerName() == "Player";
  // With the cheat on, an atk of 20 becomes 300 for a unit on the Player layer.
  attackData.damage = data.statData.atk * (buffed ? kCheatDamageFactor : 1);
  attackData.cool = data.modelData->attackCool;
  attackData.cri = data.statData.cri;
  currentAmmo = attackData.maxAmmo;
  SetAttackRange(data.modelData->attackRange);
}

void Weapon::SetAttackRange(float range) {
  attackData.range = range;
  if (circleCollider) circleCollider->radius = range;
  if (attackCollider) attackCollider->radius = range;
}

void Weapon::SetCurrentWeapon() {
  if (!sprite.right.frames.empty()) Owner().SetAttackSprite(sprite);
}

void Weapon::Init() {
  attackTargets.Clear();
  currentAttackCool = 0;
  currentAmmo = attackData.maxAmmo;
}

void Weapon::Active(bool active) {
  SetActive(active);
  if (!active) currentAttackCool = 0;
}

void Weapon::OnDisable() {
  attackAnimation = false;
  isAttacking = false;
  attackTargets.Clear();
  CloseReloadIndicator();
  // The routines that would have ended these are gone.
  currentAttackCool = 0;
  // Reload was among those routines, so an empty magazine is filled here; otherwise TryAttack
  // would go on refusing. One with 2 of 6 rounds stays at 2.
  if (IsEmpty()) currentAmmo = attackData.maxAmmo;
  if (character && character->Alive()) character->SetState(Character::State::IDLE);
}

float Weapon::GetDistance() const { return circleCollider || attackCollider ? attackData.range - kReachMargin : 0; }

std::string Weapon::GetAmmoState() const {
  return attackData.maxAmmo == 0 ? "infinite" : Util::Format("{0}/{1}", currentAmmo, attackData.maxAmmo);
}

void Weapon::ChargeAmmo(int ammo) {
  currentAmmo += ammo;
  TryAttack();
}

void Weapon::SetIsLock(bool lock) {
  Util::Debug("Weapon.IsLock   ", lock);
  isLock = lock;
  TryAttack();
}

void Weapon::OnTriggerEnter(Collider& other) {
  if (!Owner().Alive()) {
    SetActive(false);
  } else if (const Ref<HPObject> enemy = other.GetComponent<HPObject>()) {
    AddAttackTarget(*enemy);
  }
}

void Weapon::OnTriggerExit(Collider& other) {
  if (const Ref<HPObject> enemy = other.GetComponent<HPObject>()) RemoveAttackTarget(*enemy);
}

void Weapon::AddAttackTarget(HPObject& enemy) {
  if (!IsActive() || enemy.side == Side::NONE) return;
  attackTargets.Add(enemy);
  TryAttack();
}

void Weapon::TryAttack() {
  if (isAttacking || currentAttackCool > 0 || IsEmpty() || !HasEnemy() || !Owner().Alive()) return;
  if (InScene(GameManager::Scene::TOWN) && !BattleManager::Instance().isStartGame) return;
  if (isDebug) {
    Util::Debug("Attack   HasEnemy : ", HasEnemy(), "//  currentAttackCool : ", currentAttackCool);
    Util::Debug(currentAttackCool, "//", attackData.maxAmmo, "//", currentAmmo);
  }
  Start(Attack());
}

Routine Weapon::Attack() {
  if (isLock) co_return;
  Ref<HPObject> target = ChooseTarget();
  if (!target) co_return;
  co_await WindUp(target);

  // A direct hit needs a target in reach now, so it is chosen again. A projectile keeps the first
  // target, and if that is gone the round and the cool-down are spent all the same.
  if (attackData.projectile.empty()) {
    target = ChooseTarget();
    if (!target) co_return;
    Strike(*target);
  } else if (target) {
    Shoot(*target);
  }
  FinishAttack(true);
}

Ref<HPObject> Weapon::ChooseTarget() {
  Ref<HPObject> target = Util::GetClosestTransform(Position(), attackTargets);
  if (target && (!target->Alive() || !target->IsActive())) {
    attackTargets.RemoveDead();
    target = Util::GetClosestTransform(Position(), attackTargets);
    if (isDebug) Util::Debug(static_cast<bool>(target));
  }
  // WindUp may have set this already; left true, it would make TryAttack refuse.
  if (!target) isAttacking = false;
  return target;
}

Routine Weapon::WindUp(Ref<HPObject> target) {
  // An older animation still running would set IDLE in the middle of the new attack.
  animation.Stop();
  animation = Start(PlayAttackAnimation(target->Position()));
  // Set before the wait, so that a target arriving during the delay starts no second attack.
  isAttacking = true;
  co_await Seconds(attackData.attackDelay);
}

Routine Weapon::PlayAttackAnimation(Vec2 target) {
  attackAnimation = true;
  Owner().SetState(Character::State::ATTACK, Owner().Position(), target);
  if (!attackData.sound.empty()) SoundManager::Instance().PlayEffect(&Object(), attackData.sound, attackData.soundVol);
  co_await Owner().CompleteAnimation();
  attackAnimation = false;
  Owner().SetState(Character::State::IDLE, Owner().Position(), target);
}

void Weapon::Shoot(HPObject& target) {
  const FaceDirection facing = Owner().direction;
  if (attackData.projectileAngles.empty()) {
    for (int i = 0; i < std::max(attackData.numPerShot, 1); ++i) {
      ShootProjectile(target, projectileOffset.Facing(facing), Spread(attackData.angleRange));
    }
  }
  // One shot for each listed angle, so projectileOffsets needs at least as many entries; angles of
  // -10, 0 and 10 make a fan of three.
  for (int i = 0; i < attackData.projectileAngles.Count(); ++i) {
    ShootProjectile(target, projectileOffsets[i].Facing(facing), attackData.projectileAngles[i]);
  }
}

void Weapon::ShootProjectile(HPObject& target, Vec2 offset, float angle) {
  const Vec2 scatter{Spread(attackData.spawnRange.y), Spread(attackData.spawnRange.x)};
  const Vec2 start = Position() + offset + scatter;
  const Ref<Projectile> projectile = Battlefield::Current().GetProjectile(attackData.projectile, start);
  // Rolled for each projectile, unlike Strike, where one roll holds for all targets.
  const bool critical = attackData.RollCritical();
  if (attackData.targeting) {
    projectile->Shoot(target, attackData.damage, critical);
  } else {
    const float aim = Util::GetAngle(start, target.GetClosestPostion(start)) + Spread(attackData.ranAngle);
    // An aim of 90 with an angle of -10 flies at 80. A targeting shot is given no angle, so a fan
    // does not spread it.
    projectile->Shoot(aim + angle, attackData.damage, critical);
  }
}

void Weapon::Strike(HPObject& nearest) {
  const bool critical = attackData.RollCritical();
  // Below 1 just the nearest is hit; from 1 up, the list of the atkNum nearest is used in place of
  // the parameter.
  if (attackData.atkNum < 1) {
    DealHit(nearest, Position(), attackData.damage, DamageType::NORMAL, critical);
    return;
  }
  const List<Ref<HPObject>> targets = Util::GetClosestTransform(attackData.atkNum, Position(), attackTargets);
  Util::Debug(attackTargets.Groups().size(), "//", targets.Count());
  for (const Ref<HPObject>& target : targets) {
    DealHit(*target, Position(), attackData.damage, DamageType::NORMAL, critical);
  }
}

void Weapon::FinishAttack(bool mayReload) {
  isAttacking = false;
  // One round goes per attack, however many projectiles it fired. A maxAmmo of 0 means endless and
  // is not counted. With 6, the sixth attack takes the last round, and a reload then runs instead
  // of the cool-down.
  if (attackData.maxAmmo > 0 && currentAmmo > 0) --currentAmmo;
  if (!Owner().Alive()) return;
  Start(mayReload && IsEmpty() ? Reload() : CoolDown());
}

Routine Weapon::CoolDown() {
  currentAttackCool = attackData.cool;
  // Waits one frame even with a cool of 0. DotDamageAttack has no wait of its own in Attack, so
  // without this one the calls would nest without end.
  do {
    co_await EndOfFrame();
    currentAttackCool -= Time::Delta();
  } while (currentAttackCool > 0);
  TryAttack();
}

Routine Weapon::Reload() {
  CloseReloadIndicator();
  reloadIndicator = Hud().GetIndicator<TimeIndicator>("reloading");
  reloadIndicator->SetTarget(&Owner().Object(), Camera::Main());
  reloadIndicator->SetTime(attackData.reloadingDuration);
  co_await Seconds(attackData.reloadingDuration);

  CloseReloadIndicator();
  // Targets may have died during the reload, and the ammo must be back before TryAttack tests it.
  attackTargets.RemoveDead();
  currentAmmo = attackData.maxAmmo;
  TryAttack();
}

void Weapon::CloseReloadIndicator() {
  const Ref<TimeIndicator> marker = std::exchange(reloadIndicator, nullptr);
  // The HUD may have taken it back meanwhile, and given it to someone else.
  if (marker && character && marker->IsActive() && marker->Target() == &character->Object()) marker->Close();
}

// Hits up to atkNum of the nearest without wind-up, animation or critical roll, once per
// cool-down.
Routine DotDamageAttack::Attack() {
  for (const Ref<HPObject>& target : Util::GetClosestTransform(attackData.atkNum, Position(), attackTargets)) {
    target->Damage(attackData.damage);
  }
  FinishAttack(false);
  // With no co_await in the body, this is what makes the function a coroutine.
  co_return;
}

Routine SuicideAttack::Attack() {
  const Ref<HPObject> target = ChooseTarget();
  if (!target) co_return;
  if (isDebug) Util::Debug(target->Object().Name());
  co_await WindUp(target);
  // The target is not looked at again: once the wind-up is over, the unit dies even if the target
  // has left.
  Owner().GetHPObj()->Dead(DamageType::NORMAL);
  FinishAttack(false);
}

Routine Summoner::Attack() {
  Ref<HPObject> target = ChooseTarget();
  if (!target) co_return;
  co_await WindUp(target);
  // Chosen again, since the target may be gone after the wait and the centre can depend on its
  // position.
  target = ChooseTarget();
  if (!target) co_return;

  const int level = Owner().GetData()->level;
  const Vec2 center = targetSpawn ? target->Position() : Owner().Position();
  for (int i = 0; i < summonNum; ++i) {
    if (ExploreZombieManager::HasInstance()) {
      ExploreZombieManager::Instance().SummonZombie(summonId, level, center, range);
    } else {
      BattleManager::Instance().zombieManager->SummonZombie(summonId, level, center, range);
    }
  }
  FinishAttack(false);
}

}  // namespace vosk
