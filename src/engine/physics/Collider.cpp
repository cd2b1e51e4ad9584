/*
 * Turns the fields of a collider into an outline in the world, and passes queries on to `Physics`.
 * `Bounds` and `Contains` build a new outline on every call, so they follow the current fields and
 * transform and work while the collider is off.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Describe.h"
#include "engine/physics/Physics.h"

namespace vosk {

COMPONENT(Collider, Component) { SETTINGS(isTrigger, offset); }
COMPONENT(BoxCollider, Collider) { SETTINGS(size); }
COMPONENT(CircleCollider, Collider) { SETTINGS(radius); }
COMPONENT(PolygonCollider, Collider) { SETTINGS(points); }

void Collider::OnEnable() { Physics::Get().Add(*this); }

void Collider::OnDisable() { Physics::Get().Remove(*this); }

Rect Collider::Bounds() const {
  Shape shape;
  Outline(shape);
  return shape.bounds;
}

bool Collider::Contains(Vec2 worldPoint) const {
  Shape shape;
  Outline(shape);
  return shape.Contains(worldPoint);
}

void BoxCollider::Outline(Shape& shape) const {
  const Affine& toWorld = Object().ToWorld();
  // Only an unturned box stays upright and gets the cheaper tests. Even a quarter turn takes the
  // polygon path, since its axes have swapped.
  if (toWorld.xAxis.y == 0 && toWorld.yAxis.x == 0) return shape.SetUprightBox(toWorld(offset), toWorld.Turn(size));
  shape.points.clear();
  // The corners go round the box in order, because the polygon tests join neighbours into edges.
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    shape.points.push_back(toWorld(offset + corner * size / 2));
  }
  shape.SetPolygon();
}

void CircleCollider::Outline(Shape& shape) const {
  const Affine& toWorld = Object().ToWorld();
  // The larger of the two scales counts, so a circle stays a circle: radius 0.5 under scales 2 and
  // 3 becomes 1.5.
  const float scale = std::sqrt(std::max(toWorld.xAxis.LengthSquared(), toWorld.yAxis.LengthSquared()));
  shape.SetCircle(toWorld(offset), radius * scale);
}

void PolygonCollider::Outline(Shape& shape) const {
  const Affine& toWorld = Object().ToWorld();
  // `SetPolygon` reads the first point, so an empty list must not get that far.
  if (points.size() < 3) return shape.SetEmpty(toWorld(offset));
  shape.points.clear();
  for (const Vec2 point : points) shape.points.push_back(toWorld(offset + point));
  shape.SetPolygon();
}

RayHit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
  return Physics::Get().Raycast(origin, direction, length, mask);
}

List<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask mask) { return Physics::Get().OverlapPoint(point, mask); }

}  // namespace vosk
