/*
 * Casts fans of rays from the centre of a collider. One component turns the ray ends into the
 * outline of a trigger polygon at each physics step; the other compares the colliders hit in this
 * frame with those of the last and raises enter and exit events.
 */
#include "game/units/RaycastHitCollider.h"

#include "engine/content/Describe.h"
#include "engine/physics/Collider.h"
#include "game/rules/GameManager.h"
#include "game/units/HPObject.h"

namespace vosk {
namespace {

// Sine goes to x and cosine to y, so index 0 points up; of 4 rays, index 1 is at 90 degrees and
// points right.
Vec2 RayDirection(int index, int count) {
  const float angle = 360.f / static_cast<float>(count) * static_cast<float>(index) * kDegToRad;
  return {std::sin(angle), std::cos(angle)};
}

}  // namespace

COMPONENT(RaycastHitCollider, Component) { SETTINGS(radius, bodyCollider, hitCollider); }
COMPONENT(CharacterRaycastHit, Component) {
  SETTINGS(hitCollider, hitDistance, hitLayer, hitNum, enterEvent, exitEvent);
}

void RaycastHitCollider::OnEnable() {
  if (!hitCollider) hitCollider = Object().GetOrAddComponent<PolygonCollider>();
  if (!bodyCollider) {
    if (const Ref<HPObject> hp = GetComponentInParent<HPObject>()) bodyCollider = hp->bodyCollider;
  }
  hitCollider->isTrigger = true;
  // The outline of an earlier spell is dropped before the polygon is enabled; `OnPhysicsStep`
  // builds the new one.
  hitCollider->points.clear();
  hitCollider->SetEnabled(true);

  const GameManager& game = GameManager::Instance();
  hitLayer = game.GetHitLayerMask();
  directions.clear();
  for (int i = 0; i < game.GetHitCount(); ++i) directions.push_back(RayDirection(i, game.GetHitCount()));
}

void RaycastHitCollider::OnDisable() {
  if (hitCollider) hitCollider->SetEnabled(false);
}

void RaycastHitCollider::OnPhysicsStep() {
  if (!hitCollider || !bodyCollider) return;
  const Vec2 origin = bodyCollider->Bounds().Center();
  List<Vec2>& points = hitCollider->points;
  points.clear();
  for (const Vec2 direction : directions) {
    const RayHit hit = Raycast(origin, direction, radius, hitLayer);
    // Polygon points are relative to this object: a hit at (5, 3) seen from (4, 1) is stored as
    // (1, 2).
    points.push_back(hit ? hit.point - Position() : direction * radius);
  }
}

void CharacterRaycastHit::OnFrame() {
  const Vec2 origin = hitCollider->Bounds().Center();
  touched.clear();
  for (int i = 0; i < hitNum; ++i) {
    if (const RayHit hit = Raycast(origin, RayDirection(i, hitNum), hitDistance, hitLayer)) {
      touched.push_back(hit.collider);
    }
  }
  for (const Ref<Collider>& collider : touched) {
    // Several rays may hit one collider, so `touched` can hold it twice; checking `colliders`
    // keeps the enter event to one.
    if (colliders.Contains(collider)) continue;
    colliders.push_back(collider);
    enterEvent(*collider);
  }
  for (const Ref<Collider>& collider : colliders) {
    // A collider destroyed since the last frame is null here and gets no exit event, but the step
    // below still drops it.
    if (collider && !touched.Contains(collider)) exitEvent(*collider);
  }
  colliders.RemoveIf([&](const Ref<Collider>& collider) { return !touched.Contains(collider); });
}

}  // namespace vosk
