// A second base for components that hear of presses.
//
// On a canvas, an object with a handler can be pressed anywhere in its rectangle. In the world it can be pressed in a
// collider on the same object; the interface covers the world, and the front-most sprite wins. A press goes to every
// enabled handler on the object; if none of them takes presses, it goes to the nearest ancestor where one does.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace vosk {

// In screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;          // since the last event of this finger
  Vec2 worldPosition;  // as seen by the camera through which it pressed
  int finger = 0;
};

class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Wherever the finger is by then.
  virtual void OnPointerUp(const PointerEvent&) {}
  // The finger has slid off, or has begun to drag something else.
  virtual void OnPointerExit(const PointerEvent&) {}
  // After `OnPointerUp`, if the finger is on the object and has dragged nothing.
  virtual void OnPointerClick(const PointerEvent&) {}

  // A drag goes to the nearest handler at or above the pressed object that takes drags.
  virtual bool TakesDrags() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  // False for a handler that only accompanies another on its object, with a sound or a bounce.
  virtual bool TakesPresses() const { return true; }
  // Whether a tap would do something now, and the name of what it calls: for `Ui::Controls`.
  virtual bool IsControl() const { return TakesPresses(); }
  virtual std::string HandlerName() const { return {}; }

 protected:
  ~PointerHandler() = default;
};

}  // namespace vosk
