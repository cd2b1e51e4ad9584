// A collider's outline in the world, and the tests between outlines. Degenerate shapes are welcome: they touch little.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace vosk {

struct Shape {
  enum class Kind { Empty, Circle, UprightBox, Polygon };

  void SetEmpty(Vec2 at);
  void SetCircle(Vec2 middle, float newRadius);
  void SetUprightBox(Vec2 middle, Vec2 size);
  // Call after filling `points`.
  void SetPolygon();

  bool Contains(Vec2 point) const;
  bool Touches(const Shape& other) const;
  // How far along the unit vector `direction` the ray first meets the shape; 0 from inside.
  std::optional<float> Cast(Vec2 origin, Vec2 direction, float length) const;

  Kind kind = Kind::Empty;
  float radius = 0;
  Vec2 center;
  Rect bounds;
  std::vector<Vec2> points;  // of a polygon only
};

}  // namespace vosk
