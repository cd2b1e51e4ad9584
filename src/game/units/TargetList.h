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
  struct Entry {
    std::size_t key;  // the hash of the ID
    Ref<HPObject> target;
  };
  struct Group {
    Side side;
    std::vector<Entry> entries;
  };

  // False when its side already holds that ID.
  bool Add(HPObject& target);
  void Remove(const HPObject& target);
  // Drops the dead and the inactive.
  void RemoveDead();
  void Clear();

  bool Empty() const { return count == 0; }
  int Count() const { return count; }
  const std::vector<Group>& Groups() const { return groups; }

 private:
  Group* Find(Side side);

  std::vector<Group> groups;
  int count = 0;
};

namespace Util {

// The searches find nothing that is 100 units away or more.
Ref<HPObject> GetClosestTransform(Vec2 from, const TargetList& list);
// Up to `num` of them, nearest first.
List<Ref<HPObject>> GetClosestTransform(int num, Vec2 from, const TargetList& list);
// Looks only at the most urgent side that has targets: survivors, then zombies, then obstacles.
Ref<HPObject> GetPriorityClosestTransform(Vec2 from, const TargetList& list);
// Whether the targets nearer than `closeDistance` lie both before and behind `from`.
bool IsCloseDistanceTwoObject(Vec2 from, float closeDistance, const TargetList& list);
// The key of the nearest, and the index of the nearest that does not stand at `from` itself.
std::optional<int> GetClosestKey(Vec2 from, const OrderedMap<int, Ref<HPObject>>& targets);
std::optional<int> GetClosestIndex(Vec2 from, const List<Ref<HPObject>>& targets);

}  // namespace Util
}  // namespace vosk
