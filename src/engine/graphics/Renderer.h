// Base of what a camera draws as one piece: a sprite or a canvas. A higher `sortingOrder` draws later, and so does the
// younger of two with the same.
#pragma once

#include <cstdint>

#include "engine/graphics/Roster.h"
#include "engine/scene/Component.h"

namespace vosk {

class Camera;
class Painter;

class Renderer : public Component {
 public:
  int sortingOrder = 0;

  // Rises in the order of drawing.
  std::int64_t DrawRank() const { return sortingOrder * (std::int64_t{1} << 32) + serial; }
  // `view` is the camera's.
  virtual bool IsSeenBy(const Camera& camera, const Rect& view) const = 0;
  virtual void Paint(Painter& painter) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override { seat.Leave(); }

 private:
  Roster<Renderer>::Seat seat{this};
  int serial = 0;
};

}  // namespace vosk
