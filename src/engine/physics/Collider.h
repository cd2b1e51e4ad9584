// Shapes that report contacts (see `Component::OnTriggerEnter`) and stop rays. Nothing is ever pushed. Two colliders
// touch when their objects differ and Layers.yaml lets their layers; the layer is read when the collider is enabled.
// Shapes follow their object's place, turn and scale; set their fields at any time.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vosk {

struct Shape;

class Collider : public Component {
 public:
  // A contact is a trigger contact when either side is a trigger, and a collision otherwise.
  bool isTrigger = false;
  Vec2 offset;

  // The upright box around the shape in the world, also while the collider is off.
  Rect Bounds() const;
  bool Contains(Vec2 worldPoint) const;

 private:
  friend class Physics;

  void OnEnable() final;
  void OnDisable() final;
  virtual void Outline(Shape& shape) const = 0;

  int slot = -1;  // in `Physics`, while enabled
};

class BoxCollider final : public Collider {
 public:
  Vec2 size{1, 1};

 private:
  void Outline(Shape& shape) const override;
};

class CircleCollider final : public Collider {
 public:
  float radius = 0.5f;

 private:
  void Outline(Shape& shape) const override;
};

// Any simple polygon, convex or not. With fewer than three points it touches nothing.
class PolygonCollider final : public Collider {
 public:
  List<Vec2> points;

 private:
  void Outline(Shape& shape) const override;
};

struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
  float distance = 0;

  explicit operator bool() const { return collider != nullptr; }
};

// The nearest collider on those layers, triggers included. A ray that starts inside a collider hits it there, and one
// without direction or length is a point test. Rays see colliders where the last physics step, or enabling, found them.
RayHit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask);
// Every enabled collider on those layers that holds the point now.
List<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask mask);

}  // namespace vosk
