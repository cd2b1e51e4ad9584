/*
 * Keeps enabled colliders in numbered slots, with a Box2D tree of loose boxes for each layer in
 * use and a list of pairs that may touch. `Step` refreshes the shapes, seeks pairs for bodies that
 * left their loose box, gathers the changes in touching and only then tells the listeners. Bodies,
 * proxies and pairs refer to one another by index, so whatever removes one must mend the others.
 * Rays search the same trees through `reach`, which is dropped whenever a proxy is made or
 * destroyed.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_dynamic_tree.h>

#include <bit>

namespace vosk {
namespace {

b2AABB ToBox(const Rect& rect) { return {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}}; }

Rect ToRect(const b2AABB& box) {
  return Rect::Between({box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y});
}

Rect Grown(const Rect& rect, float margin) {
  return Rect::Between(rect.Min() - Vec2{margin, margin}, rect.Max() + Vec2{margin, margin});
}

// Room to move before the tree is troubled again.
constexpr float kLooseMargin = 0.15f;

// Hands out the slot freed last, or grows the list by one. A reused slot is not cleared here, so
// whoever frees it must reset it.
template <class T>
int TakeSlot(std::vector<T>& slots, std::vector<int>& free) {
  if (free.empty()) {
    slots.emplace_back();
    return static_cast<int>(slots.size()) - 1;
  }
  const int slot = free.back();
  free.pop_back();
  return slot;
}

}  // namespace

Physics::Physics() = default;

Physics::~Physics() = default;

void Physics::Query(LayerMask mask, const Rect& area, auto&& visit) const {
  struct Search {
    const b2DynamicTree& tree;
    decltype(visit)& found;
    bool QueryCallback(int proxy) {
      // The user data is the slot number itself, stored as a pointer by `Follow`; it must not be
      // dereferenced.
      found(static_cast<int>(reinterpret_cast<std::intptr_t>(tree.GetUserData(proxy))));
      return true;
    }
  };
  // Each round clears the lowest set bit: a mask of binary 1010 visits layers 1 and 3.
  for (std::uint32_t bits = mask.bits; bits != 0; bits &= bits - 1) {
    const auto& tree = trees[std::countr_zero(bits)];
    if (!tree) continue;
    Search search{*tree, visit};
    tree->Query(&search, ToBox(area));
  }
}

void Physics::Add(Collider& collider) {
  collider.slot = TakeSlot(bodies, freeBodies);
  pairedInRound.resize(bodies.size());
  Body& body = bodies[collider.slot];
  body.collider = &collider;
  // The layer is copied, so that `Remove` finds the tree holding the proxy even if the object has
  // changed layer since.
  body.layer = collider.Object().Layer();
  if (!trees[body.layer]) trees[body.layer] = std::make_unique<b2DynamicTree>();
  // With no proxy yet, this makes one at once, so rays can find the collider before the next step.
  // Its pairs wait for that step.
  Follow(collider.slot);
}

// Takes the body fully apart before telling anyone, because a listener may enable or disable
// colliders and so change these lists. The contacts that must hear an exit are copied out first.
void Physics::Remove(Collider& collider) {
  const int slot = std::exchange(collider.slot, -1);
  Body& body = bodies[slot];
  std::vector<std::pair<Collider*, bool>> touched;
  while (!body.pairs.empty()) {
    const Pair& pair = pairs[body.pairs.back()];
    if (pair.touching) touched.emplace_back(bodies[pair.a == slot ? pair.b : pair.a].collider, pair.trigger);
    RemovePair(body.pairs.back());
  }
  trees[body.layer]->DestroyProxy(std::exchange(body.proxy, -1));
  body.collider = nullptr;
  body.needsPairs = false;
  freeBodies.push_back(slot);
  reach.area.reset();

  for (const auto& [other, trigger] : touched) {
    Tell(collider, *other, trigger, false);
    Tell(*other, collider, trigger, false);
  }
}

void Physics::Follow(int slot) {
  Body& body = bodies[slot];
  body.collider->Outline(body.shape);
  const Rect& bounds = body.shape.bounds;
  // Both corners inside mean the whole box is inside, so small moves leave the tree and the cached
  // reach alone. The shape itself has been refreshed either way.
  if (body.proxy >= 0 && body.loose.Contains(bounds.Min()) && body.loose.Contains(bounds.Max())) return;

  b2DynamicTree& tree = *trees[body.layer];
  if (body.proxy >= 0) tree.DestroyProxy(body.proxy);
  body.proxy = tree.CreateProxy(ToBox(Grown(bounds, kLooseMargin)), reinterpret_cast<void*>(std::intptr_t{slot}));
  // The tree fattens the box further, so the one it really holds is read back.
  body.loose = ToRect(tree.GetFatAABB(body.proxy));
  body.needsPairs = true;
  reach.area.reset();
}

void Physics::FindPairs(int slot) {
  const Body& body = bodies[slot];
  // Partners stamped with the new round count as paired already. Raising the number makes old
  // stamps stale without clearing the list.
  ++round;
  // Goes backwards because `RemovePair` moves the last entry into the gap, and that entry has been
  // visited by then.
  for (std::size_t i = body.pairs.size(); i-- > 0;) {
    const Pair& pair = pairs[body.pairs[i]];
    const int other = pair.a == slot ? pair.b : pair.a;
    pairedInRound[other] = round;
    // A touching pair stays even when the loose boxes have parted; otherwise `Step` could not
    // notice the change and send the exit.
    if (!pair.touching && !body.loose.Overlaps(bodies[other].loose)) RemovePair(body.pairs[i]);
  }
  Query(Layers::Get().Touching(body.layer), body.loose, [&](int other) {
    // The search may also find the body itself. The comparison of objects drops it, along with
    // other colliders on the same object.
    if (pairedInRound[other] != round && bodies[other].collider->object != body.collider->object) AddPair(slot, other);
  });
}

void Physics::AddPair(int a, int b) {
  const int index = TakeSlot(pairs, freePairs);
  pairs[index] = {a, b, static_cast<int>(bodies[a].pairs.size()), static_cast<int>(bodies[b].pairs.size())};
  bodies[a].pairs.push_back(index);
  bodies[b].pairs.push_back(index);
}

void Physics::RemovePair(int index) {
  // A copy, since the loop may write to this very entry when it is the last in a body's list.
  const Pair pair = pairs[index];
  for (const auto& [slot, place] : {std::pair(pair.a, pair.placeInA), std::pair(pair.b, pair.placeInB)}) {
    std::vector<int>& list = bodies[slot].pairs;
    // The last index fills the gap and its pair learns the new place: removing place 0 from {4, 7,
    // 9} leaves {9, 7}, and pair 9 now has place 0.
    Pair& last = pairs[list[place] = list.back()];
    (last.a == slot ? last.placeInA : last.placeInB) = place;
    list.pop_back();
  }
  pairs[index] = {};
  freePairs.push_back(index);
}

void Physics::Step() {
  const int count = static_cast<int>(bodies.size());
  for (int slot = 0; slot < count; ++slot) {
    if (bodies[slot].collider) Follow(slot);
  }
  // A separate pass, because pairs can be judged only once every body's loose box is up to date.
  for (int slot = 0; slot < count; ++slot) {
    if (std::exchange(bodies[slot].needsPairs, false)) FindPairs(slot);
  }

  changes.clear();
  for (int index = 0; index < std::ssize(pairs); ++index) {
    const Pair& pair = pairs[index];
    if (pair.a >= 0 && bodies[pair.a].shape.Touches(bodies[pair.b].shape) != pair.touching) {
      changes.push_back({index, pair.a, pair.b, !pair.touching});
    }
  }
  // Listeners are called after the scan, as their hooks may remove pairs or add bodies while the
  // lists are being walked.
  for (const Change& change : changes) Tell(change);
}

void Physics::Tell(Change change) {
  // An earlier contact of this step may have switched either side off. No pairs are made meanwhile.
  Pair& pair = pairs[change.pair];
  if (pair.a < 0) return;
  Collider& a = *bodies[change.a].collider;
  Collider& b = *bodies[change.b].collider;
  // The kind is settled on entering, so the exit goes to the matching hook even if `isTrigger` has
  // changed meanwhile.
  if (change.touching) pair.trigger = a.isTrigger || b.isTrigger;
  const bool trigger = pair.trigger;

  // Should a listener end the contact on hearing of it, all the others still hear the enter before the exit.
  pair.touching = false;
  Tell(a, b, trigger, change.touching);
  Tell(b, a, trigger, change.touching);
  if (!change.touching) return;
  // `RemovePair` resets `a` to -1, which shows that a hook ended the contact. `Remove` saw the
  // pair as not touching and sent no exit, so both exits follow here.
  pair.touching = pair.a >= 0;
  if (pair.touching) return;
  Tell(a, b, trigger, false);
  Tell(b, a, trigger, false);
}

void Physics::Tell(Collider& listener, Collider& other, bool trigger, bool touching) {
  const auto hook = trigger ? (touching ? &Component::OnTriggerEnter : &Component::OnTriggerExit)
                            : (touching ? &Component::OnCollisionEnter : &Component::OnCollisionExit);
  const SceneObject& object = listener.Object();
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    // Components whose `OnCreate` has not run yet hear nothing.
    if (component.created) Guarded(typeid(component).name(), [&] { (component.*hook)(other); });
  }
}

// Rays come in fans from one point, so one search of the trees serves them all.
const std::vector<int>& Physics::WithinReach(Vec2 origin, float length, LayerMask mask) {
  const Rect area = Rect::Around(origin, {2 * length, 2 * length});
  if (reach.area == area && reach.mask.bits == mask.bits) return reach.bodies;
  reach.area = area;
  reach.mask = mask;
  reach.bodies.clear();
  Query(mask, area, [&](int slot) { reach.bodies.push_back(slot); });
  return reach.bodies;
}

RayHit Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
  direction = direction.Normalized();
  // The negated test also catches a NaN length. A length of 0 turns the ray into a point test.
  length = direction == Vec2{} || !(length > 0) ? 0 : std::min(length, 1e6f);
  // One NaN or infinity among the four numbers spoils the sum, so a single check covers them.
  if (!std::isfinite(origin.x + origin.y + direction.x + direction.y)) return {};

  Collider* nearest = nullptr;
  for (const int slot : WithinReach(origin, length, mask)) {
    const std::optional<float> distance = bodies[slot].shape.Cast(origin, direction, length);
    // `length` shrinks to the best hit so far: from 10, a hit at 6 limits the next casts to 6. At
    // equal distances the first one found stays.
    if (!distance || (nearest && *distance >= length)) continue;
    nearest = bodies[slot].collider;
    length = *distance;
  }
  return nearest ? RayHit{nearest, origin + direction * length, length} : RayHit{};
}

// Asks the colliders themselves rather than the trees, whose boxes may lag behind objects moved
// since the last step.
List<Ref<Collider>> Physics::OverlapPoint(Vec2 point, LayerMask mask) const {
  List<Ref<Collider>> found;
  for (const Body& body : bodies) {
    if (body.collider && mask.Has(body.layer) && body.collider->Contains(point)) found.push_back(body.collider);
  }
  return found;
}

}  // namespace vosk
