/*
 * Moving stores a start and a goal, and OnFrame raises `moveValue` from 0 to 1 along that line,
 * probing for obstacles before each step. SetSpeed is the other way in: it steps at once and sets
 * `IsLock`, which keeps OnFrame from moving the unit as well. Stop and the knock-back hold the
 * same lock, and Moving is ignored while it is set.
 */
#include "game/units/CharacterMove.h"

#include "engine/content/Describe.h"
#include "engine/physics/Collider.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Weapon.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
#include "game/units/Character.h"

namespace vosk {
namespace {

constexpr float kLeastProgress = 0.2f;  // the share of a step that still looks like walking

}  // namespace

COMPONENT(CharacterMove, Component) {
  SETTINGS(isDebug, defaultSpeed, hitCollider, hitLayer, hitGap, hitDistance, horizontalHitNum, verticalHitNum);
  HANDLERS(Moving, SetSpeed);
}

void CharacterMove::SetStat(const CharacterModelData& data) { defaultSpeed = data.speed; }

void CharacterMove::SetExplore(float speed, bool leader) {
  defaultSpeed = leader ? speed : 2 * speed;
  SetMovingSpeed();
}

// Moving, ChangeSpeed and SetSpeed call this themselves on first use. A `moveValue` of 1 means
// that no move is under way.
void CharacterMove::Init() {
  if (!character) character = GetComponent<Character>();
  conditionSpeed = 1;
  moveValue = 1;
  init = true;
  movingSpeed = defaultSpeed;
}

void CharacterMove::ChangeSpeed(float speed) {
  if (!init) Init();
  if (isDebug) Util::Debug("ChangeSpeed   ", Object().Name(), "//", speed);
  conditionSpeed = speed;
  SetMovingSpeed();
}

void CharacterMove::DefaultSpeed() {
  conditionSpeed = itemSpeed = 1;
  SetMovingSpeed();
}

void CharacterMove::SetMovingSpeed() {
  if (isDebug) {
    Util::Debug("SetMovingSpeed   defaultSpeed = ", defaultSpeed, " // conditionSpeed = ", conditionSpeed,
                "//  itemSpeed = ", itemSpeed);
  }
  // A default of 2 with factors 1.5 and 1 gives 3. A move under way takes this up only at its next
  // Restart, which an obstacle can also cause.
  movingSpeed = defaultSpeed * conditionSpeed * itemSpeed;
}

void CharacterMove::Moving(Vec2 target) {
  if (!init) Init();
  if (isDebug) Util::Debug("Moving   ", Object().Name(), "// current : ", Position(), "//target : ", target);
  // Goals closer than 0.00001 units are ignored, and a move already under way then carries on.
  if (IsLock || (target - Position()).LengthSquared() < 1e-10f) return;
  currentTarget = target;
  Restart();
}

void CharacterMove::Restart() {
  currentFrom = Position();
  moveValue = 0;
  const float distance = Distance(currentFrom, currentTarget);
  // Progress is a share of the way per second: speed 2 over a distance of 4 gives 0.5, so two
  // seconds on ground of resistance 1. A zero distance must not be divided by.
  currentMoveSpeed = distance == 0 ? 0 : movingSpeed / distance;
}

void CharacterMove::Stop() {
  IsLock = true;
  moveValue = 1;
}

void CharacterMove::OnFrame() {
  if (!init || IsLock || !character->Alive()) return;
  const Weapon* weapon = character->CurrentWeapon();
  if (moveValue >= 1 || (weapon && !weapon->Moving())) {
    // A weapon whose Moving() is false ends the move rather than pausing it; a new order is needed
    // to walk on.
    moveValue = 1;
    character->SetState(Character::State::IDLE);
    return;
  }

  // The order matters: the probe sets the flags, CorrectTarget may change the line because of
  // them, and only then is progress added along it.
  Probe();
  CorrectTarget();
  moveValue += currentMoveSpeed * speedResistance * Time::Delta();
  // Measured from where the unit really stands, so a shift from outside is made good by the next
  // step.
  const Vec2 wanted = Lerp(currentFrom, currentTarget, moveValue) - Position();
  const Vec2 step = Unblocked(IsConfusion ? -wanted : wanted);
  if (isDebug) Util::Debug("m = ", step.x, "//", step.y);

  Vec2 position = Position() + step;
  if (character->isBattle && GameManager::Instance().CurrentScene() == GameManager::Scene::TOWN) {
    position = BattleManager::Instance().playerMovingBoundary.ClosestPoint(position);
    // Held back at the edge, it stands and faces its target instead of walking on the spot.
    if (Distance(position, Position()) < step.Length() * kLeastProgress) {
      // For a step of 0.1, less than 0.02 covered counts as held back.
      SetPosition(position);
      character->SetState(Character::State::IDLE, position, currentTarget);
      return;
    }
  }
  SetPosition(position);
  // A unit that has got nowhere has no heading, and keeps facing as it does.
  if (position == currentFrom) {
    character->SetState(Character::State::MOVING);
  } else {
    character->SetState(Character::State::MOVING, currentFrom, position);
  }
}

void CharacterMove::SetSpeed(Vec2 input) {
  if (!init) Init();
  if (!character || !character->Alive()) return;
  IsLock = true;
  currentFrom = Position();
  // The goal lies just one frame ahead; it gives Probe its direction and the step its length.
  currentTarget = currentFrom + input * movingSpeed * Time::Delta() * speedResistance;
  Probe();
  const Vec2 step = Unblocked(currentTarget - currentFrom);
  SetPosition(currentFrom + (IsConfusion ? -step : step));

  if (input == Vec2{}) {
    character->SetState(Character::State::IDLE);
  } else {
    character->SetState(Character::State::MOVING, {}, input);
  }
}

void CharacterMove::Probe() {
  // Cleared first, so that without a collider or a layer nothing blocks, and an axis without
  // movement stays open.
  hitRight = hitLeft = hitForward = hitBack = false;
  if (!hitCollider || hitLayer.bits == 0) return;
  const Vec2 way = currentTarget - currentFrom;
  const Vec2 origin = hitCollider->Bounds().Center();
  if (way.x != 0) {
    const Vec2 direction{std::copysign(1.f, way.x), 0};
    (way.x > 0 ? hitRight : hitLeft) = Blocked(origin, direction, hitDistance.x, {0, hitGap.y}, horizontalHitNum);
  }
  if (way.y != 0) {
    const Vec2 direction{0, std::copysign(1.f, way.y)};
    (way.y > 0 ? hitBack : hitForward) = Blocked(origin, direction, hitDistance.y, {hitGap.x, 0}, verticalHitNum);
  }
}

bool CharacterMove::Blocked(Vec2 origin, Vec2 direction, float length, Vec2 gap, int rays) const {
  for (int i = 0; i < rays; ++i) {
    // Spreads the rays evenly about the middle: 3 rays give -1, 0 and 1 gaps, 4 rays give -1.5,
    // -0.5, 0.5 and 1.5.
    const float fromMiddle = static_cast<float>(2 * i + 1 - rays) / 2;
    if (Raycast(origin + gap * fromMiddle, direction, length, hitLayer)) return true;
  }
  return false;
}

// Gives up the blocked part of the way, so that the rest is walked at full speed.
void CharacterMove::CorrectTarget() {
  const Vec2 here = Position();
  const Vec2 way = currentTarget - here;
  const Vec2 open = Unblocked(way);
  // Leaving early keeps the progress; a Restart in each frame would set it back to 0 every time.
  if (open == way) return;
  // From (0,0) to (5,3) with the right side blocked, the goal becomes (0,3). The x part is not
  // taken up again once the obstacle is passed.
  if (open.x != way.x) currentTarget.x = here.x;
  if (open.y != way.y) currentTarget.y = here.y;
  Restart();
}

Vec2 CharacterMove::Unblocked(Vec2 step) const {
  if ((step.x < 0 && hitLeft) || (step.x > 0 && hitRight)) step.x = 0;
  if ((step.y < 0 && hitForward) || (step.y > 0 && hitBack)) step.y = 0;
  return step;
}

void CharacterMove::Force(Vec2 force, float duration) {
  if (!init || !character->Alive()) return;
  // Drops the current move, so the unit does not walk on to its old goal afterwards.
  moveValue = 1;
  Start(CroudControl(force, duration));
}

Routine CharacterMove::CroudControl(Vec2 force, float duration) {
  IsLock = true;
  for (float elapsed = 0; character->Alive() && elapsed < duration;) {
    // The force acts as a velocity: 4 for half a second shifts the unit by about 2 units. Death
    // ends the loop early, and the lock is still released.
    SetPosition(Position() + force * Time::Delta());
    elapsed += Time::Delta();
    co_await EndOfFrame();
  }
  IsLock = false;
}

}  // namespace vosk
