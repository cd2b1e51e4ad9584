/*
 * Takes a unit through its lives and passes orders on to whichever parts it has. `Init` resets it
 * and `InitCharacter` brings it alive, at once or behind a spawn animation; the dead event of
 * `HPObject` leads to `Dead`, and `DeadComplete` later removes the corpse. `alive` gates this
 * path: without it, `SetState` and `Dead` do nothing. The look follows from `state` and the last
 * direction, by way of `SetState` and `Show`. The routine handles let `Reset` cut off what an
 * earlier life left running, so that a pooled unit can be used again.
 */
#include "game/units/Character.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Battlefield.h"
#include "game/battle/DragItemEventListener.h"
#include "game/battle/FieldItem.h"
#include "game/battle/Weapon.h"
#include "game/battle/ZombieManager.h"
#include "game/explore/ExploreManager.h"
#include "game/explore/ExploreZombieManager.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/SpriteDepth.h"
#include "game/presentation/SpriteRendererShadow.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/units/CharacterMove.h"
#include "game/units/CharacterPatrol.h"
#include "game/units/DamageCharacter.h"

namespace vosk {
namespace {

constexpr int kDefaultFrameRate = 8;
constexpr float kBoardingShieldSeconds = 5;
// Multiples of a survivor's hit points: on the tutorial's trip, and under HP_BUFF when bound and when coming alive.
constexpr int kTutorialHpFactor = 20;
constexpr int kCheatBoundHpFactor = 20;
constexpr int kCheatAliveHpFactor = 50;

bool OnTrip() { return GameManager::Instance().CurrentScene() == GameManager::Scene::EXPLORE; }

}  // namespace

COMPONENT(Character, Component) {
  SETTINGS(sprite, idleSprite, movingSprite, attackSprite, dieSprite, burnSprite, hasBurnSprite, burnColor,
           initAnimation, initSprite, initIdleSprite, initTriggerObj, initEffect, dotDamage, hpGaugeObj,
           deadCompleteDuration, revivalPrefabPath, direction, deadEvent);
  HANDLERS(GameStart);
}
COMPONENT(CharacterRevival, Character) {}

// ---- The parts and the record

void Character::FindParts() {
  // `found` is set even when parts are missing, so the search runs once per unit. A part added
  // later goes unnoticed; only the weapon is replaced afterwards, by `ShowCurrentWeaponOnly`.
  parts = {true, GetComponent<HPObject>(), GetComponent<CharacterMove>(), GetComponentInChildren<CharacterPatrol>(true),
           GetComponentInChildren<Weapon>(true)};
}

std::string Character::ID() { return GetHPObj() ? GetHPObj()->ID : std::string(); }

// The ID and the side live in the `HPObject`; on a unit without one they are dropped and read back
// as empty and `NONE`.
void Character::SetID(std::string id) {
  if (GetHPObj()) GetHPObj()->ID = std::move(id);
}

Side Character::GetSide() { return GetHPObj() ? GetHPObj()->side : Side::NONE; }

void Character::SetSide(Side side) {
  if (GetHPObj()) GetHPObj()->side = side;
}

// Hands the record's values to each part that exists. Null only unbinds the record: the parts keep
// the values they had. A record without `currentData` starts at full hit points.
void Character::SetCharacterData(std::shared_ptr<Data> newData) {
  data = std::move(newData);
  if (!data) return;
  if (GetHPObj() && data->currentData) FillHitPoints(kCheatBoundHpFactor);
  if (GetHPObj() && !data->currentData) GetHPObj()->SetHP(data->statData.hp, 1);
  if (Move()) Move()->SetStat(*data->modelData);
  if (Patrol()) Patrol()->SetStat(*data->modelData);
  if (CurrentWeapon()) CurrentWeapon()->SetAttackData(*data);
  if (dotDamage) dotDamage->damage = data->modelData->damage;
}

// Callers must have checked that both the `HPObject` and `currentData` exist. With a maximum of
// 100, a survivor gets 2000 on the tutorial's trip; under `HP_BUFF` it gets 2000 when bound and
// 5000 when it comes alive. Every other unit gets its saved `currentHp` out of 100.
void Character::FillHitPoints(int cheatFactor) {
  HPObject& hp = *GetHPObj();
  const int maximum = data->statData.hp;
  const bool survivor = Object().LayerName() == "PlayerBody";
  if (survivor && OnTrip() && TutorialManager::Instance().isTutorial) {
    hp.SetHP(maximum * kTutorialHpFactor, 1);
  } else if (survivor && GameManager::Instance().IsCheat(Cheat::Type::HP_BUFF)) {
    hp.SetHP(maximum * cheatFactor, 1);
  } else {
    hp.SetExactHP(maximum, data->currentData->currentHp);
  }
}

// ---- Coming alive

void Character::OnEnable() { Init(); }

// Without `initAnimation` the unit is alive on return. Otherwise it is not yet: it either holds
// its waiting pose until `InitTrigger` is called, or plays the spawn animation, which ends in
// `InitCharacter`.
void Character::Init() {
  Reset();
  if (initTriggerObj) initTriggerObj->SetActive(true);
  if (!initAnimation) {
    InitCharacter();
  } else if (initTriggerObj) {
    Show(direction == FaceDirection::LEFT ? initIdleSprite.left : initIdleSprite.right);
  } else {
    StartSpawnAnimation();
  }
}

void Character::Reset() {
  // First, because an activation runs a reset of its own, which the rest of this one then undoes.
  SetActive(true);
  // A removal still pending from the last life would otherwise deactivate the unit in its new one.
  deadCoroutine.Stop();
  spawnCoroutine.Stop();
  alive = false;
  currentBurnRate = 0;
  // `Show` skips the animation it showed last, so this is forgotten to make the first one of the
  // new life start.
  preCharacterSprite = nullptr;
  if (sprite) sprite->color = {};
  if (const Ref<HPObject>& hp = GetHPObj()) {
    hp->SetDeadEvent(this, &Character::Dead);
    if (!data) hp->SetHP(1);
  }
  SetEnableCollider(false);
  if (Move()) {
    Move()->SetEnabled(false);
    Move()->StopAllRoutines();
    Move()->speedResistance = 1;
  }
}

void Character::GameStart() {
  Init();
  // `Init` leaves the colliders off while a unit waits or plays its spawn animation; here they go
  // on regardless.
  SetEnableCollider(true);
}

void Character::InitTrigger(float delay) {
  if (initTriggerObj) initTriggerObj->SetActive(false);
  spawnCoroutine.Stop();
  spawnCoroutine = Start(InitDelay(delay));
}

Routine Character::InitDelay(float delay) {
  co_await Seconds(delay);
  Appear();
}

void Character::Appear() { StartSpawnAnimation(); }

// The handle is kept so that `Reset` and `DeActive` can stop the animation before it brings the
// unit alive.
void Character::StartSpawnAnimation() { spawnCoroutine = Start(PlaySpawnAnimation()); }

Routine Character::PlaySpawnAnimation() {
  Show(direction == FaceDirection::RIGHT ? initSprite.right : initSprite.left);
  co_await CompleteAnimation();
  if (!initEffect.empty()) Battlefield::Current().PlayEffect(initEffect, Position());
  InitCharacter();
}

void Character::InitCharacter() {
  // Set before anything else because the `SetState` at the end is ignored for a unit that is not
  // alive.
  alive = true;
  if (Move()) {
    Move()->SetEnabled(true);
    Move()->Resume();
  }
  if (Patrol()) {
    Patrol()->SetEnableCollider(true);
    Patrol()->Init();
    Patrol()->StartPatrol();
  }
  // With nothing to look at yet, the unit faces along the positive x axis.
  lastFrom = {};
  lastTarget = {1, 0};
  if (const Ref<HPObject>& hp = GetHPObj()) {
    if (data && data->currentData) {
      FillHitPoints(kCheatAliveHpFactor);
    } else {
      hp->SetHP(1);
    }
    hp->SetEnableCollider(true);
  }
  if (const Ref<Weapon>& weapon = CurrentWeapon()) {
    weapon->Active(true);
    weapon->isAttacking = false;
    weapon->Init();
    weapon->SetCurrentWeapon();
  }
  SetState(State::IDLE);
}

// ---- Dying

void Character::Invincible() {
  if (GetHPObj()) GetHPObj()->Invincible(kBoardingShieldSeconds);
}

void Character::Dead(DamageType type) {
  // Further deaths in the same life end here, so drops and `deadEvent` come only once.
  if (!alive) return;
  // Must come while `alive` is still true, or `SetState` would refuse the last animation. A burnt
  // unit shows its burn sprites, yet its state ends as `DIE` below.
  SetState(type == DamageType::FIRE && hasBurnSprite ? State::BURN : State::DIE);
  alive = false;
  state = State::DIE;
  if (Move()) Move()->Stop();
  if (deadCompleteDuration > 0) deadCoroutine = Start(RemoveCorpse());
  DropItems();
  if (Patrol()) Patrol()->Dead();
  if (CurrentWeapon()) CurrentWeapon()->Dead();
  deadEvent(*this);
}

void Character::DropItems() {
  // The list is emptied as it is read, so each life needs its own `SetDropItems`. `IsCoinDrop` is
  // asked anew for each entry.
  for (const std::string& name : std::exchange(dropItems, {})) {
    if (!GameManager::Instance().IsCoinDrop()) continue;
    if (const Ref<FieldItem> item = Battlefield::Current().GetItem(name)) item->Init(Position());
  }
}

void Character::DeActive() {
  // A spawn animation left running would reach `InitCharacter` and bring the unit back.
  spawnCoroutine.Stop();
  alive = false;
  state = State::DIE;
  if (Move()) Move()->Stop();
  if (Patrol()) Patrol()->Dead();
  if (CurrentWeapon()) CurrentWeapon()->Active(false);
  dropItems.clear();
}

Routine Character::RemoveCorpse() {
  co_await Seconds(deadCompleteDuration);
  DeadComplete();
}

void Character::DeadComplete() {
  // The unit is inactive before the listener gets it, so its next activation runs `Init` and
  // begins a new life.
  SetActive(false);
  if (!revivalPrefabPath.empty()) Revive();
  // Taken out first: a listener may hand the unit to its next owner, who then listens in turn.
  std::exchange(deadCompleteEvent, {})(*this);
}

// The new zombie takes over the corpse's position and facing. Where neither manager exists,
// nothing rises.
void Character::Revive() {
  // The trip is asked first: pausing one makes a bare battle manager.
  if (ExploreZombieManager::HasInstance()) {
    ExploreZombieManager::Instance().SpawnZombie(revivalPrefabPath, Position(), direction);
  } else if (BattleManager::HasInstance()) {
    BattleManager::Instance().zombieManager->SpawnZombie(revivalPrefabPath, Position(), direction);
  }
}

// ---- The look

bool Character::AttackHolds(State wanted) {
  // While the weapon plays its attack animation, standing and walking must not replace it; a new
  // attack, death and burning still get through.
  const Weapon* weapon = CurrentWeapon();
  return weapon && weapon->attackAnimation && (wanted == State::IDLE || wanted == State::MOVING);
}

// The facing is worked out from the last two points given, so a call without points keeps the unit
// turned as it was. If the set has no sprite for that facing, the state changes but the old
// animation stays.
void Character::SetState(State newState) {
  if (!alive || AttackHolds(newState)) return;
  state = newState;
  const DirectionSprite& set = SpritesOf(state);
  const float angle = Util::GetAngle(lastFrom, lastTarget);
  direction = set.side ? Util::GetDirectionSide(angle) : Util::GetDirection(angle);
  if (const CharacterSprite* animation = set.Facing(direction)) Show(*animation);
}

void Character::SetState(State newState, Vec2 from, Vec2 target) {
  // Asked before the points are stored, so that a refused move does not turn the unit at its next
  // change of state.
  if (AttackHolds(newState)) return;
  lastFrom = from;
  lastTarget = target;
  SetState(newState);
}

DirectionSprite& Character::SpritesOf(State of) {
  switch (of) {
    case State::MOVING: return movingSprite;
    case State::ATTACK: return attackSprite;
    case State::DIE: return dieSprite;
    case State::BURN: return burnSprite;
    case State::IDLE: break;
  }
  return idleSprite;
}

DirectionSprite Character::ChangeSprite(State of, DirectionSprite set) {
  if (of == State::BURN) return {};
  // `Show` compares addresses, and the new set takes the place of the old one in the same member.
  // Without this the new frames would pass for those already shown. They appear at the next
  // `SetState`.
  if (of == state) preCharacterSprite = nullptr;
  return std::exchange(SpritesOf(of), std::move(set));
}

void Character::Show(const CharacterSprite& animation) {
  // Repeated calls with `MOVING` let the walk run on instead of starting it over, while each
  // attack begins again at its first frame.
  if (&animation == preCharacterSprite && state != State::ATTACK) return;
  preCharacterSprite = &animation;
  if (animation.frames.empty() || !sprite) return;
  sprite->flipX = animation.flipX;
  UI2DSpriteAnimation& animator = Animator();
  animator.framerate = animation.frame;
  animator.frames = animation.frames;
  animator.loop = animation.loop;
  animator.ResetToBeginning();
  animator.Play();
}

// Needs `sprite`, which `Show` checks first. The default frame rate holds only until `Show` sets
// that of the animation.
UI2DSpriteAnimation& Character::Animator() {
  if (!anim) {
    anim = sprite->Object().GetOrAddComponent<UI2DSpriteAnimation>();
    anim->framerate = kDefaultFrameRate;
  }
  return *anim;
}

Routine Character::CompleteAnimation() {
  // Waits for at least one frame, even when no animator exists. A looping animation holds the
  // caller for as long as it plays.
  do {
    co_await EndOfFrame();
  } while (anim && anim->isPlaying());
}

void Character::SetDepth(int order) {
  if (!sprite) return;
  // A positive order switches `SpriteDepth` off so that the two do not compete for the sorting
  // order; 0 or less hands the sorting back to it.
  if (const Ref<SpriteDepth> depth = sprite->GetComponent<SpriteDepth>()) depth->SetEnabled(order <= 0);
  if (order > 0) sprite->sortingOrder = order;
}

void Character::SetBurnColor(float burn) {
  if (!hasBurnSprite || !sprite) return;
  // The burn adds up over calls: two of 0.25 bring the colour halfway to `burnColor`. `Reset` sets
  // it back to zero.
  currentBurnRate += burn;
  sprite->color = Lerp(Color{}, burnColor, currentBurnRate);
}

void Character::ShowHP(bool show) {
  if (hpGaugeObj) hpGaugeObj->SetActive(show);
}

DragItemEventListener& Character::KitTarget() {
  if (!dragItemListener) dragItemListener = sprite->Object().GetOrAddComponent<DragItemEventListener>();
  return *dragItemListener;
}

void Character::ItemReady(bool ready) { KitTarget().SetEnabled(ready); }

void Character::ItemFocus(bool focus) { KitTarget().Focus(focus); }

// ---- Fighting and patrolling

void Character::BattleMode(bool on) {
  if (CurrentWeapon()) CurrentWeapon()->SetActive(on);
  if (Patrol()) Patrol()->BattleMode(on);
}

void Character::SetEnableCollider(bool enable) {
  if (GetHPObj()) GetHPObj()->SetEnableCollider(enable);
  if (Patrol()) Patrol()->SetEnableCollider(enable);
  if (CurrentWeapon()) CurrentWeapon()->Active(enable);
}

void Character::SetPatrolArea(Rect area) {
  if (Patrol()) Patrol()->SetPatrolArea(area);
}

void Character::SetPatrolTarget(Ref<Collider> target) {
  if (Patrol()) Patrol()->SetPatrolTarget(std::move(target));
}

void Character::SetPatrolTransform(Ref<SceneObject> followed) {
  if (Patrol()) Patrol()->SetPatrolTransform(std::move(followed));
}

void Character::SetPatrolY(float y) {
  if (Patrol()) Patrol()->SetPatrolY(y);
}

// ---- Trips

// Zombies far from the view neither see nor attack.
void Character::OnFrame() {
  // Only units that are not the player's are switched by distance, and only on trips.
  if (!OnTrip() || GetSide() == Side::PLAYER || !ExploreManager::HasInstance()) return;
  if (!tripCamera) tripCamera = Camera::Main();
  if (!tripCamera) return;
  const bool near = Distance(tripCamera->Position(), Position()) < ExploreManager::Instance().showDistance;
  if (Patrol()) Patrol()->SetActive(near);
  // `alive` keeps a corpse near the view from getting its weapon back.
  if (CurrentWeapon()) CurrentWeapon()->SetActive(near && alive);
}

void Character::SetNightMode(bool nightMode, Ref<SceneObject> light) {
  // A repeated call with the same mode ends here, so a light passed with it is not taken on.
  if (nightMode == isNightMode) return;
  isNightMode = nightMode;
  for (const Ref<SpriteRenderer>& renderer : Object().GetComponentsInChildren<SpriteRenderer>()) {
    const Ref<SpriteRendererShadow> shadow = renderer->GetComponent<SpriteRendererShadow>();
    // Renderers masked to the outside count as shadows already and get no shadow of their own.
    const bool isShadow = renderer->maskInteraction == MaskInteraction::OUTSIDE;
    if (nightMode && !shadow && !isShadow) renderer->Object().AddComponent<SpriteRendererShadow>();
    if (!nightMode && shadow) shadow->Destroy();
  }
  if (!light) return;
  lightObj = light;
  light->SetParent(&Object());
  light->SetLocalPosition({});
}

void Character::LightInit() {
  const ModelData& model = *data->modelData;
  if (lightObj) {
    lightObj->SetLocalScale({});
    Tween::Scale(*lightObj, {model.nightRange, model.nightRange}, ExploreManager::Instance().lightInitDuration);
  }
  const float range = model.nightRange * GameManager::raycastDistanceRate;
  // A weapon is cut back only if it reaches beyond the light: with a `nightRange` of 3, an
  // `attackRange` of 5 is reduced and one of 2 stays. The patrol's range is set either way, even
  // without a light.
  if (CurrentWeapon() && model.attackRange > model.nightRange) CurrentWeapon()->SetAttackRange(range);
  if (Patrol()) Patrol()->SetRange(range);
}

void Character::SetExploreLeader(float speed) {
  if (Move()) Move()->SetExplore(speed, true);
  if (Patrol()) {
    Patrol()->SetExploreLeader();
    Patrol()->SetActive(false);
  }
  if (CurrentWeapon()) CurrentWeapon()->SetExplore();
}

void Character::SetExploreCrew(float speed) {
  if (Patrol()) Patrol()->SetExploreCrew();
  if (Move()) Move()->SetExplore(speed, false);
  if (CurrentWeapon()) CurrentWeapon()->SetExplore();
  // `Init` is not run here, so the flag is set directly; without it `SetState` would ignore the
  // crew member.
  alive = true;
}

void Character::ExploreWaitCharacter() {
  // Comes first because it switches on the parts that the lines below switch off again. With
  // `alive` false, the waiting unit ignores changes of state and cannot die.
  Init();
  if (Patrol()) Patrol()->SetExploreWait();
  if (GetHPObj()) GetHPObj()->SetEnabled(false);
  alive = false;
  if (CurrentWeapon()) CurrentWeapon()->SetActive(false);
}

// ---- Switching weapons

void Character::SetWeaponData(const List<WeaponData>& weapons) {
  // The old weapons go back to the battle's pool before the new ones are drawn from it, so this
  // needs a `BattleManager`.
  auto& pool = BattleManager::Instance().weaponPooler;
  for (const Ref<Weapon>& weapon : std::exchange(weaponList, {})) {
    weapon->SetActive(false);
    pool.Put(weapon);
  }
  for (const WeaponData& weapon : weapons) weaponList.push_back(pool.Get(weapon.path, &Object(), {1, 1}, {}, true));
  ShowCurrentWeaponOnly();
}

void Character::ChangeWeapon() {
  ++currentWeaponIdx;
  ShowCurrentWeaponOnly();
}

void Character::ShowCurrentWeaponOnly() {
  // An index past the end wraps to the first weapon: with three weapons, 2 goes to 3 and then to
  // 0. An index that is still valid survives a new list.
  if (!weaponList.HasIndex(currentWeaponIdx)) currentWeaponIdx = 0;
  if (weaponList.empty()) return;
  for (int i = 0; i < weaponList.Count(); ++i) weaponList[i]->SetActive(i == currentWeaponIdx);
  // From here on `CurrentWeapon` returns this weapon, so attack orders, colliders and `Dead` reach
  // it and not the others.
  Parts().currentWeapon = weaponList[currentWeaponIdx];
  CurrentWeapon()->SetCurrentWeapon();
}

// Needs a list filled by `SetWeaponData`; a weapon that is merely part of the unit is not in it.
std::string Character::GetWeaponName() const { return weaponList[currentWeaponIdx]->Object().Name(); }

std::string Character::GetWeaponState() { return CurrentWeapon()->GetAmmoState(); }

void Character::UpdateGameUI() {
  const GameManager& game = GameManager::Instance();
  Hud().UpdateState(game.GetPlayerData());
}

}  // namespace vosk
