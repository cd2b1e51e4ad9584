/*
 * Flies a plane through a centre point in physics steps and lets rows of missiles go on the way.
 * `Fly` sets the course and switches the object on; `OnPhysicsStep` moves it, starts a `Drop` for
 * each row and switches it off at the end.
 */
#include "game/battle/AirDrop.h"

#include "engine/content/Describe.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Missile.h"
#include "game/foundation/Util.h"
#include "game/presentation/SoundManager.h"

namespace vosk {

RECORD(MissileData) { SETTINGS(missilePath, lineNum, lineDistance, startDelay, dropDelay); }

COMPONENT(AirDrop, Component) {
  SETTINGS(spawnRect, centerPosition, distance, speed, dropArea, dropTerm, missileData, damage);
}

void AirDrop::StartFly(int missileDamage) {
  damage = missileDamage;
  Fly();
}

void AirDrop::Fly() {
  currentFrom = Util::GetSidePosition(spawnRect, false, true, true, true);
  currentAngle = Util::GetAngle(currentFrom, centerPosition);
  // The course runs from the start through the centre and ends `distance` beyond it.
  currentTarget = centerPosition + Vec2::FromAngle(currentAngle) * distance;
  Object().SetLocalPosition(currentFrom);
  Object().SetLocalRotation(currentAngle);

  isStartDrop = false;
  flyTime = 0;
  moveValue = 0;
  fly = true;
  SetActive(true);
  SoundManager::Instance().PlayEffect(&Object(), "airplane", 1, true);
}

void AirDrop::OnPhysicsStep() {
  if (!fly) return;
  // Checked before moving, so the plane is still shown at its last place for one step.
  if (moveValue >= 1) {
    SoundManager::Instance().StopEffect(&Object());
    fly = false;
    SetActive(false);
    return;
  }

  flyTime += Time::Delta();
  // `flyTime` runs on when the delay is over, so the first row waits for the longer of
  // `startDelay` and `dropTerm`.
  if (!isStartDrop) {
    isStartDrop = flyTime >= missileData.startDelay;
  } else if (flyTime >= dropTerm) {
    Start(Drop(Object().LocalPosition()));
    flyTime = 0;
  }
  // A speed of 0.25 crosses the whole way in four seconds, however long it is.
  moveValue += Time::Delta() * speed;
  Object().SetLocalPosition(Lerp(currentFrom, currentTarget, moveValue));
}

// Takes the position by value, as the plane flies on during the delay.
Routine AirDrop::Drop(Vec2 position) {
  co_await Seconds(missileData.dropDelay);
  const Vec2 gap = Vec2::FromAngle(Util::GetPerpendicularAngle(currentAngle, true)) * missileData.lineDistance;
  const int count = std::max(missileData.lineNum, 1);
  for (int i = 0; i < count; ++i) {
    // Three missiles get the offsets -1, 0 and 1, and four get -2 to 1.
    const Vec2 point = position + gap * static_cast<float>(i - count / 2);
    if (!dropArea.Contains(point)) continue;
    BattleManager::Instance().GetMissile(missileData.missilePath)->Init(Object().Parent()->ToWorld()(point), damage);
  }
}

}  // namespace vosk
