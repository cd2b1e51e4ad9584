/*
 * One routine, Think, alternates between Patrol and Pursue and steers the CharacterMove of the
 * owning Character. Trigger contacts fill and empty `targetList`, which decides when either phase
 * ends. Orders such as a new area or reaction mostly just change fields that the running routine
 * reads later. Enabling the component starts the routine and disabling it stops it; StartPatrol
 * always begins again with Patrol.
 */
#include "game/units/CharacterPatrol.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/battle/Weapon.h"
#include "game/foundation/Util.h"
#include "game/presentation/SpriteRendererShadow.h"
#include "game/rules/GameManager.h"
#include "game/units/Character.h"
#include "game/units/CharacterMove.h"
#include "game/units/RaycastHitCollider.h"

namespace vosk {

using Scene = GameManager::Scene;

COMPONENT(CharacterPatrol, Component) {
  SETTINGS(isDebug, autoCollider, recognizeCollider, circleCollider, recognizeRadiusDefault, recognizeRadiusActive,
           recognizeMark, recognizeSprite, patrolArea, patrolTarget, patrolTransform, minPatrolTime, maxPatrolTime,
           enemyReaction, enemyDistance, chaseDelay, chaseSpeed, chaseSpeedRandom, isBattleMode);
}

// Looked up on first use and then kept. Methods that use `character` directly rely on an earlier
// call of this, which Think makes in its loop condition.
const Ref<Character>& CharacterPatrol::Owner() {
  if (!character) character = GetComponentInParent<Character>();
  return character;
}

// ---- The sight

void CharacterPatrol::OnCreate() {
  if (!autoCollider) return;
  if (GameManager::Instance().TargetScene() == Scene::TOWN) {
    // The field is emptied before the collider is destroyed, so that later null checks do not find
    // a dead one.
    if (recognizeCollider) std::exchange(recognizeCollider, {})->Destroy();
    if (const Ref<PolygonCollider> polygon = GetComponent<PolygonCollider>()) polygon->Destroy();
    if (!circleCollider) circleCollider = Object().GetOrAddComponent<CircleCollider>();
    circleCollider->isTrigger = true;
  } else {
    if (circleCollider) std::exchange(circleCollider, {})->Destroy();
    if (!recognizeCollider) recognizeCollider = Object().GetOrAddComponent<RaycastHitCollider>();
  }
  // Comes after the choice of collider, so that the one in use gets the radius.
  SetSightRadius(recognizeRadiusDefault);
  Init();
}

void CharacterPatrol::OnEnable() {
  Init();
  StartPatrol();
}

void CharacterPatrol::OnStart() {
  const GameManager& game = GameManager::Instance();
  if (Owner() && character->GetData()) {
    const CharacterModelData& model = *character->GetData()->modelData;
    SetStat(model);
    if (Object().LayerName() == "Player" && game.CurrentScene() == Scene::EXPLORE) {
      // Replaces the range that SetStat has just set, so this call has to follow it.
      SetRange(model.nightRange * GameManager::raycastDistanceRate);
    }
  }
  if (recognizeMark && game.TargetScene() == Scene::EXPLORE) recognizeMark->GetOrAddComponent<SpriteRendererShadow>();
}

void CharacterPatrol::OnDisable() {
  ShowMark(false);
  StopPatrol();
}

void CharacterPatrol::Init() { EnableSight(isBattleMode); }

void CharacterPatrol::SetStat(const CharacterModelData& data) {
  SetRange(data.recognizeRange);
  if (circleCollider && data.recognizeRange == 0) circleCollider->SetEnabled(false);
  chaseSpeed = data.chaseSpeed;
}

void CharacterPatrol::SetRange(float range) {
  // Both radii become equal, so a unit given its range this way sees no farther in pursuit than on
  // patrol.
  recognizeRadiusDefault = recognizeRadiusActive = range;
  SetSightRadius(range);
}

void CharacterPatrol::SetSightRadius(float radius) {
  if (recognizeCollider) recognizeCollider->radius = radius;
  if (circleCollider) circleCollider->radius = radius;
}

void CharacterPatrol::EnableSight(bool on) {
  if (recognizeCollider) recognizeCollider->SetEnabled(on);
  // A range of 0 means no sight at all, so the circle stays off even when sight is switched on.
  if (circleCollider) circleCollider->SetEnabled(on && recognizeRadiusDefault != 0);
}

void CharacterPatrol::BattleMode(bool isBattle) {
  isBattleMode = isBattle;
  EnableSight(isBattle);
  // With NONE, Patrol carries on even while targets are in the list.
  enemyReaction = isBattle ? EnemyReacion::ATTACK : EnemyReacion::NONE;
}

void CharacterPatrol::SetEnableCollider(bool enable) {
  // Outside battle mode the sight is already off, and a request to enable it must not turn it on.
  if (!isBattleMode) return;
  EnableSight(enable);
  if (!enable) ShowMark(false);
  if (recognizeMark && Owner()->isNightMode) recognizeMark->GetOrAddComponent<SpriteRendererShadow>();
}

void CharacterPatrol::Dead() {
  // Sight goes off before the list is cleared. The empty list then also lets a running Pursue end.
  EnableSight(false);
  targetList.Clear();
  ShowMark(false);
}

void CharacterPatrol::OnTriggerEnter(Collider& other) {
  const Ref<HPObject> target = other.GetComponent<HPObject>();
  if (target && target->side != Side::NONE && recognizeRadiusDefault != 0) targetList.Add(*target);
}

void CharacterPatrol::OnTriggerExit(Collider& other) {
  // Leaving is not tested for side or range, so a target is dropped even if either has changed
  // since it entered.
  if (const Ref<HPObject> target = other.GetComponent<HPObject>()) targetList.Remove(*target);
}

void CharacterPatrol::ShowMark(bool show) {
  if (recognizeMark) recognizeMark->SetActive(show);
}

// ---- Orders

void CharacterPatrol::SetPatrolTransform(Ref<SceneObject> followed) {
  patrolTransform = std::move(followed);
  // A target and a followed object exclude each other. Wander looks at the target first, so one
  // left over would win.
  patrolTarget = nullptr;
}

void CharacterPatrol::SetPatrolTarget(Ref<Collider> target) {
  patrolTarget = std::move(target);
  patrolTransform = nullptr;
}

void CharacterPatrol::SetPatrolY(float y) {
  patrolArea.y = y;
  // With no height left, the random goals vary only in x.
  patrolArea.height = 0;
}

void CharacterPatrol::SetExploreLeader() {
  enemyReaction = EnemyReacion::NONE;
  ShowMark(false);
}

void CharacterPatrol::SetExploreCrew() {
  chaseSpeed = 1;
  enemyReaction = EnemyReacion::NONE;
  // Without a pause Patrol picks a new goal in every frame, and with an empty area that goal is
  // the followed object itself, so the crew keeps up with it.
  minPatrolTime = maxPatrolTime = 0;
  patrolArea = {};
}

void CharacterPatrol::SetExploreWait() {
  SetExploreCrew();
  // Has to come second, since SetExploreCrew empties the area.
  SetPatrolArea(Owner()->Position());
}

void CharacterPatrol::StartPatrol() {
  if (!IsActive()) return;
  // The old routine is stopped first; two of them would give the same unit conflicting orders.
  routine.Stop();
  routine = Start(Think());
}

void CharacterPatrol::StartPatrol(Rect area) {
  if (IsActive()) patrolArea = area;
  StartPatrol();
}

void CharacterPatrol::StopPatrol() {
  routine.Stop();
  if (!Owner() || !character->Move()) return;
  CharacterMove& move = *character->Move();
  // The routine may have been stopped in mid-pursuit, with the unit locked or at chase speed, so
  // the move, lock and speed are all reset.
  move.EndMove();
  move.Resume();
  move.DefaultSpeed();
}

// ---- Behaviour

Routine CharacterPatrol::Think() {
  while (Owner() && character->Alive() && character->Move()) {
    co_await Patrol();
    // RUN leaves the loop at the first target, and StartPatrol is needed to begin again.
    if (enemyReaction == EnemyReacion::RUN) break;
    co_await Pursue(enemyReaction == EnemyReacion::ATTACK);
  }
}

// Ends when there is a target to react to.
Routine CharacterPatrol::Patrol() {
  CharacterMove& move = *character->Move();
  // Undoes what Pursue leaves behind: the chase sprites, the lock, the changed speed, the mark and
  // the wider sight.
  UseChaseWalk(false);
  move.EndMove();
  move.Resume();
  move.DefaultSpeed();
  ShowMark(false);
  SetSightRadius(recognizeRadiusDefault);

  // With times of 2 and 5, the first goal comes after about 2 seconds and later ones 2 to 5
  // seconds apart.
  float pause = minPatrolTime;
  float waited = 0;
  do {
    if (pause > waited) {
      waited += Time::Delta();
    } else {
      pause = Random::Range(minPatrolTime, maxPatrolTime);
      waited = 0;
      Wander(move);
    }
    co_await EndOfFrame();
  } while (!HasEnemy() || enemyReaction == EnemyReacion::NONE);
}

void CharacterPatrol::Wander(CharacterMove& move) {
  if (patrolTarget) return MoveToTarget(patrolTarget->Bounds().ClosestPoint(Position()));
  const Vec2 origin = patrolTransform ? patrolTransform->Position() : Vec2{};
  // Needed before Moving, which ignores orders while the unit is locked.
  move.Resume();
  move.Moving(origin + Util::GetRandomPosition(patrolArea));
}

Routine CharacterPatrol::Pursue(bool attack) {
  if (attack && isDebug) Util::Debug("CharacterPatrol.Attack   ", character->Object().Name(), "//", chaseSpeed);
  CharacterMove& move = *character->Move();
  // The lock holds the unit in place for `chaseDelay`, with the mark already showing.
  move.Stop();
  character->SetState(Character::State::IDLE);
  ShowMark(true);
  // A factor on the unit's own speed, drawn once per pursuit: 2 with a spread of 0.5 gives 1.5 to
  // 2.5.
  move.ChangeSpeed(chaseSpeed + Random::Range(-chaseSpeedRandom, chaseSpeedRandom));
  SetSightRadius(recognizeRadiusActive);
  co_await Seconds(chaseDelay);

  move.Resume();
  UseChaseWalk(true);
  while (true) {
    // Chosen before the list is tested, because ChooseTarget is what removes the dead; the other
    // way round, a list of only dead targets would look occupied.
    const Ref<HPObject> target = ChooseTarget();
    if (!HasEnemy()) break;
    if (target) Approach(*target, attack);
    co_await EndOfFrame();
  }
}

void CharacterPatrol::UseChaseWalk(bool on) {
  if (on == chaseWalk || (on && recognizeSprite.left.frames.empty())) return;
  chaseWalk = on;
  // The call hands back the sprites it replaces, so the same line swaps them in and out.
  // `chaseWalk` tells which set is in use and prevents a second swap in the same direction.
  recognizeSprite = character->ChangeSprite(Character::State::MOVING, std::move(recognizeSprite));
}

Ref<HPObject> CharacterPatrol::ChooseTarget() {
  Ref<HPObject> target = Util::GetPriorityClosestTransform(Position(), targetList);
  if (target && target->Alive()) return target;
  // The list is cleaned only when the first choice is missing or dead, then searched again.
  targetList.RemoveDead();
  return Util::GetPriorityClosestTransform(Position(), targetList);
}

void CharacterPatrol::Approach(const HPObject& target, bool attack) {
  CharacterMove& move = *character->Move();
  const Weapon* weapon = character->CurrentWeapon();
  const Vec2 here = Position();
  if (enemyDistance > 0 && Distance(character->Position(), target.Position()) < enemyDistance &&
      !Util::IsCloseDistanceTwoObject(here, enemyDistance, targetList)) {
    move.Resume();
    // The goal is the target mirrored about the unit: at x 3 with the target at 5 it heads for 1,
    // straight away from it.
    move.Moving(character->Position() * 2 - target.Position());
  } else if (attack && (!weapon || weapon->HasEnemy())) {
    // This lock is opened again by the other two branches, which both call Resume.
    move.Stop();
    character->SetState(Character::State::IDLE);
  } else {
    MoveToTarget(target.GetClosestPostion(here));
  }
}

// An armed unit goes only as far as its weapon needs.
void CharacterPatrol::MoveToTarget(Vec2 goal) {
  CharacterMove& move = *character->Move();
  move.Resume();
  if (const Weapon* weapon = character->CurrentWeapon()) {
    const float distance = Distance(goal, Position());
    const float reach = weapon->GetDistance();
    if (distance <= reach || distance == 0) return;
    // At distance 10 with a reach of 4, the share is 0.6: it walks 6 and halts 4 short of the
    // goal.
    goal = Lerp(Position(), goal, (distance - reach) / distance);
  }
  // It is the sight that must get there, wherever that sits on the unit.
  move.Moving(goal - Position() + character->Position());
}

}  // namespace vosk
