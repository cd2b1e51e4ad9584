/*
 * Gives a mechanic item its look, its facing and its colliders, and ties them to its hit points.
 * FieldObject keeps no health or ID of its own but goes through the HPObject beside it, whose
 * damage event switches the attack collider. Obstacle passes starting health on and hides the
 * field object on death.
 */
#include "game/battle/Obstacle.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/presentation/SpriteDepth.h"
#include "game/units/HPObject.h"

namespace vosk {

COMPONENT(FieldObject, Component) {
  SETTINGS(sprite, spriteInfo, deadSprite, direction, bodyCollider, attackCollider);
  HANDLERS(Rotate, DestroyFieldObject, GameStart);
}
COMPONENT(Obstacle, Component) {
  SETTINGS(hpObject, fieldObj);
  HANDLERS(Init, Dead);
}
COMPONENT(SurfaceObstacle, Obstacle) {}

// Hooked up once at creation, so the attack collider follows the hit points from then on.
void FieldObject::OnCreate() { HitPoints().SetDamageEvent(this, &FieldObject::FollowHitPoints); }

HPObject& FieldObject::HitPoints() const { return *GetComponent<HPObject>(); }

void FieldObject::FollowHitPoints(float ratio) {
  // At a ratio of 0 the item stops attacking, and it starts again as soon as the ratio is above 0.
  if (attackCollider) attackCollider->SetEnabled(ratio > 0);
}

const std::string& FieldObject::ID() const { return HitPoints().ID; }

void FieldObject::SetID(std::string id) { HitPoints().ID = std::move(id); }

void FieldObject::SetData(std::shared_ptr<DeployData> cell) {
  data = std::move(cell);
  SetStanding(true);
}

void FieldObject::SetStanding(bool standing) {
  // A wreck gets a fixed sorting order, so its depth component is switched off along with the body
  // collider.
  if (const Ref<SpriteDepth> depth = sprite->GetComponent<SpriteDepth>()) depth->SetEnabled(standing);
  bodyCollider->SetEnabled(standing);
}

void FieldObject::SetDirection(FaceDirection facing) {
  // The facing is stored even when there is no picture for it; the old sprite then stays.
  direction = facing;
  const CharacterSprite* look = spriteInfo.Facing(facing);
  if (!look || look->frames.empty()) return;
  sprite->sprite = look->frames.front();
  sprite->flipX = look->flipX;
}

void FieldObject::Rotate() {
  // Four calls lead back to the start, and an item without a direction is left alone.
  switch (direction) {
    case FaceDirection::FORWARD: SetDirection(FaceDirection::LEFT); break;
    case FaceDirection::LEFT: SetDirection(FaceDirection::BACK); break;
    case FaceDirection::BACK: SetDirection(FaceDirection::RIGHT); break;
    case FaceDirection::RIGHT: SetDirection(FaceDirection::FORWARD); break;
    case FaceDirection::NONE: break;
  }
}

void FieldObject::DestroyFieldObject() {
  // Comes before the sorting order is set below. The wreck picture needs at least one frame.
  SetStanding(false);
  sprite->sprite = deadSprite.forward.frames.front();
  sprite->sortingOrder = 1;
}

void FieldObject::SetEnableCollider(bool enable) {
  bodyCollider->SetEnabled(enable);
  if (attackCollider) attackCollider->SetEnabled(enable);
}

void FieldObject::GameStart() {
  HitPoints().SetHP(1.f);
  SetEnableCollider(true);
}

void Obstacle::Init(float hpPercent) { hpObject->SetHP(hpPercent); }

void Obstacle::Dead() { fieldObj->SetActive(false); }

}  // namespace vosk
