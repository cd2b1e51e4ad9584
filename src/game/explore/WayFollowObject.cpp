/*
 * Records the target's positions as a queue of points and walks along them. Each frame the
 * follower advances by as much as the target moved, and stands still when it did.
 */
#include "game/explore/WayFollowObject.h"

#include "engine/content/Describe.h"
#include "game/foundation/Util.h"

namespace vosk {

COMPONENT(WayFollowObject, Component) { SETTINGS(isDebug); }

void WayFollowObject::SetTarget(Component& newTarget) {
  target = &newTarget;
  if (targetWays.empty()) targetWays.push_back(target->Position());
}

void WayFollowObject::OnFrame() {
  if (!target || targetWays.empty() || target->Position() == targetWays.back()) return;
  const float moved = Distance(targetWays.back(), target->Position());
  targetWays.push_back(target->Position());
  CalculateWay(moved);
}

void WayFollowObject::CalculateWay(float distance) {
  Vec2 position = Position();
  // With 5 to go and legs of 2 and 4, the first point is reached and dropped, and the remaining 3
  // are spent towards the second, which stays queued.
  while (distance > 0 && !targetWays.empty()) {
    const float leg = Distance(position, targetWays.front());
    if (isDebug) Util::Debug("CalculateWay   ", distance, "//", leg);
    position = MoveTowards(position, targetWays.front(), distance);
    if (distance >= leg) {
      targetWays.pop_front();
    } else if (isDebug) {
      Util::Debug(distance, "//", position, "//", targetWays.front());
    }
    distance -= leg;
  }
  SetPosition(position);
}

}  // namespace vosk
