/*
 * Turns what the device reported between frames into the state that one frame sees.
 */
#include "engine/Input.h"

namespace vosk {

void Input::BeginFrame() {
  now = std::exchange(next, {});
  if (now.back && interceptBack && interceptBack()) now.back = false;
  changes.clear();
  changes.swap(reported);
  for (const Touch& change : changes) {
    const auto sameFinger = [&](const Touch& touch) { return touch.finger == change.finger; };
    const auto known = std::find_if(touches.begin(), touches.end(), sameFinger);
    // Only the oldest finger, or a new one when none is down, moves the pointer. Tested before the
    // removal below, which would spoil `known`.
    if (touches.empty() || known == touches.begin()) pointer = change.position;
    if (change.phase == Touch::Phase::Ended) {
      touches.RemoveIf(sameFinger);
    } else if (known != touches.end()) {
      *known = change;
    } else if (change.phase == Touch::Phase::Began) {
      touches.push_back(change);
    }
  }
}

}  // namespace vosk
