// Vectors, rectangles, colours and the rounding that the rules rely on. x points right and y up.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace vosk {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

// Conversions to int stop at its limits, and read "not a number" as 0.
constexpr int ClampToInt(double value) {
  constexpr double lowest = std::numeric_limits<int>::min();
  constexpr double highest = std::numeric_limits<int>::max();
  return value == value ? static_cast<int>(std::clamp(value, lowest, highest)) : 0;
}
inline int FloorToInt(double value) { return ClampToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ClampToInt(std::ceil(value)); }
// Halves go to the even neighbour.
inline int RoundToInt(double value) { return ClampToInt(std::nearbyint(value)); }

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float LengthSquared() const { return x * x + y * y; }
  float Length() const { return std::sqrt(LengthSquared()); }
  // The zero vector when there is no direction to speak of.
  Vec2 Normalized() const {
    const float length = Length();
    return length > 1e-5f ? *this / length : Vec2{};
  }
  // The unit vector `degrees` anticlockwise from +x.
  static Vec2 FromAngle(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = Distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

// (x, y) is the lower left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static constexpr Rect Around(Vec2 center, Vec2 size) { return Between(center - size / 2, center + size / 2); }

  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool Overlaps(const Rect& other) const {
    return x <= other.x + other.width && other.x <= x + width && y <= other.y + other.height && other.y <= y + height;
  }
  constexpr Vec2 ClosestPoint(Vec2 p) const {
    return {std::max(x, std::min(p.x, x + width)), std::max(y, std::min(p.y, y + height))};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Straight alpha, 0..1; white unless said otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr bool operator==(const Color&) const = default;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

// Maps a point p to xAxis * p.x + yAxis * p.y + origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr Vec2 Turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 p) const { return Turn(p) + origin; }
  constexpr Affine operator*(const Affine& inner) const {
    return {Turn(inner.xAxis), Turn(inner.yAxis), (*this)(inner.origin)};
  }
  // The point that maps to `p`; the zero vector when the mapping is flat.
  constexpr Vec2 Undo(Vec2 p) const {
    const float determinant = Cross(xAxis, yAxis);
    if (determinant == 0) return {};
    return Vec2{Cross(p - origin, yAxis), Cross(xAxis, p - origin)} / determinant;
  }
};

}  // namespace vosk
