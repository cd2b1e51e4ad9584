// Rectangle sums that drawing and hit testing share.
#pragma once

#include "engine/core/Math.h"

namespace vosk {

// The upright box around a mapped rectangle.
inline Rect BoundsOf(const Affine& mapping, const Rect& rect) {
  const Vec2 across = mapping.xAxis * rect.width;
  const Vec2 up = mapping.yAxis * rect.height;
  return Rect::Around(mapping(rect.Center()),
                      {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

// Empty when they do not overlap.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
  return Rect::Between({std::max(a.x, b.x), std::max(a.y, b.y)},
                       {std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)});
}

constexpr bool IsEmpty(const Rect& rect) { return !(rect.width > 0 && rect.height > 0); }

constexpr Affine Scaling(Vec2 scale, Vec2 fixedPoint = {}) {
  return {{scale.x, 0}, {0, scale.y}, fixedPoint - fixedPoint * scale};
}

}  // namespace vosk
