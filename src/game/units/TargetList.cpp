/*
 * Files targets in groups by side and finds the near ones by squared distance, which spares the
 * square roots. `Add` makes a group when a side first appears; removals leave emptied groups in
 * place, so the order of sides holds until `Clear`. `count` must change with every entry added or
 * erased, since `Empty` and `Count` read nothing else.
 */
#include "game/units/TargetList.h"

#include <algorithm>
#include <functional>
#include <span>

#include "game/foundation/Util.h"

namespace vosk {
namespace {

// Searches start from this as the best so far and demand less, so a target exactly 100 units away,
// at 10000 squared, is not found.
constexpr float kOutOfReachSquared = 100 * 100;

std::size_t KeyOf(const HPObject& target) { return std::hash<std::string>()(target.ID); }

// Whether the target is nearer than the best so far, which it then becomes.
bool Beats(const HPObject* target, Vec2 from, float& bestSquared) {
  if (!target) return false;
  const float squared = (target->Position() - from).LengthSquared();
  // Strictly less, so of two targets at the same distance the earlier one stays.
  const bool isNearer = squared < bestSquared;
  if (isNearer) bestSquared = squared;
  return isNearer;
}

HPObject* Nearest(Vec2 from, std::span<const TargetList::Group> groups) {
  HPObject* best = nullptr;
  float bestSquared = kOutOfReachSquared;
  for (const TargetList::Group& group : groups) {
    for (const TargetList::Entry& entry : group.entries) {
      if (Beats(entry.target, from, bestSquared)) best = entry.target;
    }
  }
  return best;
}

}  // namespace

TargetList::Group* TargetList::Find(Side side) {
  const auto found = std::ranges::find(groups, side, &Group::side);
  return found == groups.end() ? nullptr : &*found;
}

bool TargetList::Add(HPObject& target) {
  Group* group = Find(target.side);
  if (!group) group = &groups.emplace_back(Group{target.side, {}});
  const std::size_t key = KeyOf(target);
  if (std::ranges::find(group->entries, key, &Entry::key) != group->entries.end()) return false;
  group->entries.push_back({key, &target});
  ++count;
  return true;
}

// Looks in the group of the target's present side. An entry goes if either its key or its pointer
// matches, so a changed ID still finds it.
void TargetList::Remove(const HPObject& target) {
  Group* group = Find(target.side);
  if (!group) return;
  // A pooled unit may have been given its next ID by now.
  const auto isIt = [&, key = KeyOf(target)](const Entry& entry) {
    return entry.key == key || entry.target == &target;
  };
  count -= static_cast<int>(std::erase_if(group->entries, isIt));
}

void TargetList::RemoveDead() {
  const auto isGone = [](const Entry& entry) {
    return !entry.target || !entry.target->Alive() || !entry.target->IsActive();
  };
  for (Group& group : groups) count -= static_cast<int>(std::erase_if(group.entries, isGone));
}

void TargetList::Clear() {
  groups.clear();
  count = 0;
}

Ref<HPObject> Util::GetClosestTransform(Vec2 from, const TargetList& list) { return Nearest(from, list.Groups()); }

// Keeps a sorted list and drops its last when it grows past `num`. With `num` 2 and distances 5,
// 3, 4 it goes 5; 3, 5; 3, 4, 5; and ends as 3, 4. `upper_bound` puts equals behind those already
// there.
List<Ref<HPObject>> Util::GetClosestTransform(int num, Vec2 from, const TargetList& list) {
  List<Ref<HPObject>> nearest;
  const auto squared = [from](const HPObject* target) { return (target->Position() - from).LengthSquared(); };
  for (const TargetList::Group& group : list.Groups()) {
    for (const TargetList::Entry& entry : group.entries) {
      if (!entry.target || squared(entry.target) >= kOutOfReachSquared) continue;
      nearest.insert(std::ranges::upper_bound(nearest, squared(entry.target), {}, squared), entry.target);
      if (nearest.Count() > num) nearest.pop_back();
    }
  }
  return nearest;
}

Ref<HPObject> Util::GetPriorityClosestTransform(Vec2 from, const TargetList& list) {
  const TargetList::Group* urgent = nullptr;
  for (const TargetList::Group& group : list.Groups()) {
    if (group.entries.empty()) continue;
    // `NONE` gives way to any other side; among the rest the lower enumerator wins. If that side
    // has nobody within reach, the result is null and no other side is tried.
    if (!urgent || urgent->side == Side::NONE || (group.side != Side::NONE && group.side < urgent->side)) {
      urgent = &group;
    }
  }
  return urgent ? Nearest(from, {urgent, 1}) : nullptr;
}

// The first target in range sets the angle, and later ones are compared with it alone. Angles lose
// their sign: 20 and -170 differ by 150 and count as two sides, 60 and 120 do not.
bool Util::IsCloseDistanceTwoObject(Vec2 from, float closeDistance, const TargetList& list) {
  std::optional<float> first;
  for (const TargetList::Group& group : list.Groups()) {
    for (const TargetList::Entry& entry : group.entries) {
      if (!entry.target || Distance(entry.target->Position(), from) >= closeDistance) continue;
      const float turn = std::abs(GetAngle(from, entry.target->Position()));
      if (!first) first = turn;
      if (std::abs(*first - turn) > 90) return true;
    }
  }
  return false;
}

std::optional<int> Util::GetClosestKey(Vec2 from, const OrderedMap<int, Ref<HPObject>>& targets) {
  std::optional<int> best;
  float bestSquared = kOutOfReachSquared;
  for (const auto& [key, target] : targets) {
    if (Beats(target, from, bestSquared)) best = key;
  }
  return best;
}

std::optional<int> Util::GetClosestIndex(Vec2 from, const List<Ref<HPObject>>& targets) {
  std::optional<int> best;
  float bestSquared = kOutOfReachSquared;
  for (int i = 0; i < targets.Count(); ++i) {
    // The position is tested before `Beats`, which would otherwise lower the best distance to 0
    // and let nothing else win.
    if (targets[i] && targets[i]->Position() != from && Beats(targets[i], from, bestSquared)) best = i;
  }
  return best;
}

}  // namespace vosk
