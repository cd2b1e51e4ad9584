/*
 * Works out angles, facings and random places, with y growing upwards. GetAngle gives the degrees
 * that the direction methods take, and the random edge methods all end in the one that takes a
 * side number.
 */
#include "engine/core/Random.h"
#include "game/foundation/Util.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace vosk {

float Util::GetAngle(Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  if (way == Vec2{}) return 0;
  // In doubles, so that a diagonal comes out at exactly 45.
  const auto angle = static_cast<float>(std::atan2(std::abs(double{way.y}), double{way.x}) * 180 / M_PI);
  return way.y < 0 ? -angle : angle;
}

// The diagonals belong to one side each: 45 is RIGHT, -45 is FORWARD, and both 135 and -135 are
// LEFT.
FaceDirection Util::GetDirection(float angle) {
  if (angle > 45 && angle < 135) return FaceDirection::BACK;
  if (angle > -45 && angle <= 45) return FaceDirection::RIGHT;
  if (angle > -135 && angle <= -45) return FaceDirection::FORWARD;
  return FaceDirection::LEFT;
}

FaceDirection Util::GetDirectionSide(float angle) {
  return angle >= -90 && angle < 90 ? FaceDirection::RIGHT : FaceDirection::LEFT;
}

// Corrects by a single turn, so the angle must already lie in -180 to 180: left of 135 is 225,
// hence -135.
float Util::GetPerpendicularAngle(float angle, bool left) {
  if (left) return angle + 90 > 180 ? angle + 90 - 360 : angle + 90;
  return angle - 90 < -180 ? angle - 90 + 360 : angle - 90;
}

Vec2 Util::GetRandomPosition(const Rect& rect) {
  return {Random::Range(rect.x, rect.Max().x), Random::Range(rect.y, rect.Max().y)};
}

Vec2 Util::GetRandomPosition(Vec2 center, Vec2 range) { return GetRandomPosition(Rect::Around(center, range * 2)); }

Vec2 Util::GetSidePosition(const Rect& rect, int side) {
  const Vec2 max = rect.Max();
  switch (side) {
    case 0: return {Random::Range(rect.x, max.x), max.y};
    case 1: return {rect.x, Random::Range(rect.y, max.y)};
    case 2: return {max.x, Random::Range(rect.y, max.y)};
    case 3: return {Random::Range(rect.x, max.x), rect.y};
    // An unknown side gives the origin, not a point on the edge.
    default: return {};
  }
}

Vec2 Util::GetSidePosition(const Rect& rect, bool top, bool left, bool right, bool bottom) {
  List<int> sides;
  for (int side = 0; const bool enabled : {top, left, right, bottom}) {
    if (enabled) sides.push_back(side);
    // Counts disabled sides too, so that the numbers keep their meaning: top and bottom alone give
    // {0, 3}.
    ++side;
  }
  return sides.empty() ? Vec2{} : GetSidePosition(rect, sides[Random::Range(0, sides.Count())]);
}

Vec2 Util::GetSidePosition(const Rect& rect) {
  constexpr int kTopBottomLeftRight[] = {0, 3, 1, 2};
  return GetSidePosition(rect, kTopBottomLeftRight[Random::Range(0, 4)]);
}

// `count` must be above 0, as it divides. `limit` is a multiple of it, and draws from there up are
// thrown away, as they would favour low indexes: for 10 the highest 64-bit value ends in 5, so the
// last 6 values are drawn again.
int Util::SecureIndex(int count) {
  const auto range = static_cast<std::uint64_t>(count);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  while (true) {
    const std::uint64_t bits = Platform::Get().device->RandomBits();
    if (bits < limit) return static_cast<int>(bits % range);
  }
}

}  // namespace vosk
