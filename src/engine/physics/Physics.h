// Finds which enabled colliders touch, tells them when that changes, and answers rays.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Current.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"

class b2DynamicTree;

namespace vosk {

class Physics : public Current<Physics> {
 public:
  Physics();
  ~Physics();

  void Step();
  RayHit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask);
  List<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask mask) const;

 private:
  friend class Collider;

  // An enabled collider. Its tree holds a loose box around it, which is renewed only when the shape leaves it.
  struct Body {
    Shape shape;
    Rect loose;
    Collider* collider = nullptr;  // null while the slot is free
    int layer = 0;
    int proxy = -1;
    bool needsPairs = false;
    std::vector<int> pairs;
  };
  // Two bodies whose loose boxes overlap.
  struct Pair {
    int a = -1;  // -1 while the slot is free
    int b = -1;
    int placeInA = 0;  // in that body's `pairs`
    int placeInB = 0;
    bool touching = false;  // as the colliders were last told
    bool trigger = false;
  };
  struct Change {
    int pair;
    int a;
    int b;
    bool touching;
  };
  // The bodies found for the latest ray; good until a tree changes.
  struct Reach {
    std::optional<Rect> area;
    LayerMask mask;
    std::vector<int> bodies;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Follow(int slot);
  void FindPairs(int slot);
  void AddPair(int a, int b);
  void RemovePair(int index);
  void Query(LayerMask mask, const Rect& area, auto&& visit) const;
  const std::vector<int>& WithinReach(Vec2 origin, float length, LayerMask mask);
  void Tell(Change change);
  static void Tell(Collider& listener, Collider& other, bool trigger, bool touching);

  std::array<std::unique_ptr<b2DynamicTree>, Layers::kMax> trees;  // one a layer, so that a search skips the others
  std::vector<Body> bodies;
  std::vector<Pair> pairs;
  std::vector<int> freeBodies;
  std::vector<int> freePairs;
  std::vector<std::uint32_t> pairedInRound;  // by body
  std::uint32_t round = 0;
  std::vector<Change> changes;
  Reach reach;
};

}  // namespace vosk
