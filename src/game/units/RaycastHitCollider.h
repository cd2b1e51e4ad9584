// Areas made of rays that fan out from a unit's body, starting straight up and going clockwise.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vosk {

class PolygonCollider;

// A trigger of `radius` that walls cut short, rebuilt each physics step: the sight or reach of a unit on a trip.
// It brings its own polygon if the object has none, and switches it on and off with itself.
class RaycastHitCollider : public Component {
 public:
  float radius = 0;
  Ref<Collider> bodyCollider;
  Ref<PolygonCollider> hitCollider;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;

  LayerMask hitLayer;
  List<Vec2> directions;
};

// Reports the colliders that its ring of rays begins and ceases to touch.
class CharacterRaycastHit : public Component {
 public:
  using CustomEvent = Event<Collider&>;

  Ref<Collider> hitCollider;
  float hitDistance = 0;
  LayerMask hitLayer;
  int hitNum = 0;
  CustomEvent enterEvent;
  CustomEvent exitEvent;

 private:
  void OnFrame() override;

  List<Ref<Collider>> colliders;
  List<Ref<Collider>> touched;  // this frame
};

}  // namespace vosk
