/*
 * Holds the geometry of outlines in world coordinates: containment, touching and rays. The setters
 * turn unusable input into `Empty` and set `bounds` along with the kind, and the tests rely on
 * both. `Contains` and `Touches` reject by bounds first, then pick a test by kind; polygons are
 * walked edge by edge through `AnyEdge`.
 */
#include "engine/physics/Shape.h"

#include <array>
#include <span>
#include <utility>

namespace vosk {
namespace {

using Outline = std::span<const Vec2>;
using Corners = std::array<Vec2, 4>;

// A NaN fails both comparisons, so it is refused like a number that is too large.
bool IsSane(Vec2 point) { return std::abs(point.x) < 1e7f && std::abs(point.y) < 1e7f; }

// The result may point into `spare`, which must outlive it. Not for circles, which would come out
// as their bounding box.
Outline OutlineOf(const Shape& shape, Corners& spare) {
  if (shape.kind == Shape::Kind::Polygon) return shape.points;
  const Vec2 min = shape.bounds.Min();
  const Vec2 max = shape.bounds.Max();
  spare = {min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}};
  return spare;
}

// Starts from the last point, so the closing edge is included; the outline must not be empty. It
// stops at the first edge that passes, and a test that returns false throughout sees every edge.
bool AnyEdge(Outline outline, auto&& test) {
  Vec2 from = outline.back();
  for (const Vec2 to : outline) {
    if (test(std::exchange(from, to), to)) return true;
  }
  return false;
}

float DistanceSquaredToEdge(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 edge = to - from;
  const float length = edge.LengthSquared();
  // An edge of no length is treated as its first point, which avoids a division by zero.
  return (Lerp(from, to, length > 0 ? Dot(point - from, edge) / length : 0) - point).LengthSquared();
}

// The multiple of `way` at which a line from `origin` crosses the edge, if that is within 0..`limit`.
std::optional<float> CrossEdge(Vec2 origin, Vec2 way, float limit, Vec2 from, Vec2 to) {
  // Zero means parallel, or an edge or way of no length. From (0, 0) by way (4, 0), the edge (2,
  // -1) to (2, 1) has slant 8, and `along` and `across` are both 4 / 8 = 0.5: a crossing halfway.
  const float slant = Cross(way, to - from);
  if (slant == 0) return std::nullopt;
  const float along = Cross(from - origin, to - from) / slant;
  const float across = Cross(from - origin, way) / slant;
  if (along < 0 || along > limit || across < 0 || across > 1) return std::nullopt;
  return along;
}

bool CircleTouches(const Shape& circle, const Shape& other) {
  const auto within = [&](Vec2 point, float reach) { return (point - circle.center).LengthSquared() <= reach * reach; };
  if (other.kind == Shape::Kind::Circle) return within(other.center, circle.radius + other.radius);
  if (other.kind == Shape::Kind::UprightBox) return within(other.bounds.ClosestPoint(circle.center), circle.radius);
  // The centre test catches a circle deep inside the polygon, too far from any edge for the
  // distance test.
  return other.Contains(circle.center) || AnyEdge(other.points, [&](Vec2 from, Vec2 to) {
           return DistanceSquaredToEdge(circle.center, from, to) <= circle.radius * circle.radius;
         });
}

// Narrows the stretch of the ray that lies between both pairs of sides. Along (1, 0) from the
// origin, a box with x 2..4 and y -1..1 leaves 2..4, so the hit is at 2. As `enter` starts at 0,
// an origin inside gives 0.
std::optional<float> CastAtBox(const Rect& box, Vec2 origin, Vec2 direction, float length) {
  float enter = 0;
  float leave = length;
  for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
    const float low = box.Min().*axis - origin.*axis;
    const float high = box.Max().*axis - origin.*axis;
    const float step = direction.*axis;
    // A ray along the other axis never crosses these sides, so it must already lie between them.
    if (step == 0) {
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    enter = std::max(enter, (step > 0 ? low : high) / step);
    leave = std::min(leave, (step > 0 ? high : low) / step);
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

void Shape::SetEmpty(Vec2 at) {
  kind = Kind::Empty;
  bounds = Rect::Around(IsSane(at) ? at : Vec2{}, {});
}

void Shape::SetCircle(Vec2 middle, float newRadius) {
  if (!(newRadius > 0) || !IsSane(middle) || !IsSane({newRadius, 0})) return SetEmpty(middle);
  kind = Kind::Circle;
  center = middle;
  radius = newRadius;
  bounds = Rect::Around(center, {2 * radius, 2 * radius});
}

void Shape::SetUprightBox(Vec2 middle, Vec2 size) {
  if (size.x == 0 || size.y == 0 || !IsSane(middle) || !IsSane(size)) return SetEmpty(middle);
  kind = Kind::UprightBox;
  // A mirrored object gives a negative size, while the bounds need a positive one.
  bounds = Rect::Around(middle, {std::abs(size.x), std::abs(size.y)});
}

void Shape::SetPolygon() {
  Vec2 min = points.front();
  Vec2 max = min;
  for (const Vec2 point : points) {
    if (!IsSane(point)) return SetEmpty({});
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  // Points that all coincide make an empty shape; points along one line still count as a polygon.
  kind = min == max ? Kind::Empty : Kind::Polygon;
  bounds = Rect::Between(min, max);
}

bool Shape::Contains(Vec2 point) const {
  if (kind == Kind::Empty || !bounds.Contains(point)) return false;
  if (kind == Kind::UprightBox) return true;
  if (kind == Kind::Circle) return (point - center).LengthSquared() <= radius * radius;
  bool inside = false;
  AnyEdge(points, [&](Vec2 from, Vec2 to) {
    // Counts the edges crossed to the right of the point; an odd count means inside. The uneven
    // comparison gives a corner at exactly the point's height to one side only, so a line passing
    // through it is not counted twice.
    if ((from.y > point.y) != (to.y > point.y)) inside ^= (Cross(to - from, point - from) > 0) == (to.y > from.y);
    return false;
  });
  return inside;
}

bool Shape::Touches(const Shape& other) const {
  if (!bounds.Overlaps(other.bounds) || kind == Kind::Empty || other.kind == Kind::Empty) return false;
  if (kind == Kind::Circle) return CircleTouches(*this, other);
  if (other.kind == Kind::Circle) return CircleTouches(other, *this);
  // Upright boxes are equal to their bounds, which were found to overlap above.
  if (kind == Kind::UprightBox && other.kind == Kind::UprightBox) return true;

  Corners spare;
  Corners otherSpare;
  const Outline mine = OutlineOf(*this, spare);
  const Outline theirs = OutlineOf(other, otherSpare);
  // When one outline lies wholly within the other no edges cross, so a corner of each is tested
  // first.
  return Contains(theirs.front()) || other.Contains(mine.front()) || AnyEdge(mine, [&](Vec2 a, Vec2 b) {
           return AnyEdge(theirs, [&](Vec2 from, Vec2 to) { return CrossEdge(a, b - a, 1, from, to).has_value(); });
         });
}

std::optional<float> Shape::Cast(Vec2 origin, Vec2 direction, float length) const {
  if (kind == Kind::Empty) return std::nullopt;
  if (kind == Kind::UprightBox) return CastAtBox(bounds, origin, direction, length);
  if (Contains(origin)) return 0.f;
  if (kind == Kind::Circle) {
    const float along = Dot(center - origin, direction);
    // `along` leads to the point of the ray nearest the centre, and `depth` is half the chord,
    // squared. For a centre at 5 along and 3 aside with radius 5, `depth` is 25 - 9 = 16 and the
    // hit is at 5 - 4 = 1.
    const float depth = radius * radius - ((center - origin).LengthSquared() - along * along);
    if (along <= 0 || depth < 0 || along - std::sqrt(depth) > length) return std::nullopt;
    return along - std::sqrt(depth);
  }
  std::optional<float> nearest;
  AnyEdge(points, [&](Vec2 from, Vec2 to) {
    // Each crossing found becomes the limit for the next edges, so a farther one cannot replace
    // it.
    if (const auto along = CrossEdge(origin, direction, nearest.value_or(length), from, to)) nearest = along;
    return false;
  });
  return nearest;
}

}  // namespace vosk
