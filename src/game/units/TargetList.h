// What a sight, a weapon or a turret has within reach, filed by side and by `HPObject::ID`, and the searches over it.
// Sides and their targets keep the order in which they came, which settles ties.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/units/HPObject.h"

namespace vosk {

class TargetList {
 public:
  // False when its side already holds that ID.
  bool Add(HPObject& target);
  void Remove(const HPObject& target);
  // Drops the dead and the inactive.
  void RemoveDead();
  void Clear();

  bool Empty() const { return count == 0; }
  int Count() const { return count; }
  int SideCount() const { return static_cast<int>(groups.size()); }

  // The searches find nothing that is 100 units away or more.
  Ref<HPObject> Closest(Vec2 from) const;
  // Up to `number` of them, nearest first.
  List<Ref<HPObject>> Closest(int number, Vec2 from) const;
  // Looks only at the most urgent side that has targets: survivors, then zombies, then obstacles.
  Ref<HPObject> PriorityClosest(Vec2 from) const;
  // Whether the targets nearer than `distance` lie both before and behind `from`.
  bool Surrounds(Vec2 from, float distance) const;

 private:
  struct Entry {
    std::size_t key;  // the hash of the ID
    Ref<HPObject> target;
  };
  struct Group {
    Side side;
    std::vector<Entry> entries;
  };

  static void Search(const Group& group, Vec2 from, HPObject*& best, float& bestSquared);
  Group* Find(Side side);

  std::vector<Group> groups;
  int count = 0;
};

namespace Util {

inline Ref<HPObject> GetClosestTransform(Vec2 from, const TargetList& list) { return list.Closest(from); }
inline List<Ref<HPObject>> GetClosestTransform(int num, Vec2 from, const TargetList& list) {
  return list.Closest(num, from);
}
inline Ref<HPObject> GetPriorityClosestTransform(Vec2 from, const TargetList& list) {
  return list.PriorityClosest(from);
}
inline bool IsCloseDistanceTwoObject(Vec2 from, float closeDistance, const TargetList& list) {
  return list.Surrounds(from, closeDistance);
}
// The key of the nearest, and the index of the nearest that does not stand at `from` itself.
std::optional<int> GetClosestKey(Vec2 from, const OrderedMap<int, Ref<HPObject>>& targets);
std::optional<int> GetClosestIndex(Vec2 from, const List<Ref<HPObject>>& targets);

}  // namespace Util
}  // namespace vosk
