// An invisible point that walks the very path of its target, always the same length of path behind. The crew walk
// after these, and so keep in single file round every corner.
#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace vosk {

class WayFollowObject : public Component {
 public:
  bool isDebug = false;

  // It stays where it is, and keeps the trail that it has not walked yet.
  void SetTarget(Component& newTarget);

 private:
  void OnFrame() override;
  void CalculateWay(float distance);

  Ref<Component> target;
  std::deque<Vec2> targetWays;  // oldest first
};

}  // namespace vosk
