/*
 * Maps the elapsed share of a tween to the share of its way, by a named ease or an authored curve.
 * The named eases share one table of "in" curves, which are mirrored for the other forms. An
 * authored curve is a cubic through its points, with slopes taken from their neighbours.
 */
#include "engine/tween/Ease.h"

namespace vosk {
namespace {

float Bounce(float t) {
  const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

// The "in" curve of each family, in the order of `Ease`; the other two are made from it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); },
    [](float t) { return 1 - Bounce(1 - t); },
};

// At either end the clamped index leaves a one-sided slope.
float SlopeAt(const Curve& curve, int index) {
  const Vec2 span = curve[std::min(index + 1, curve.Count() - 1)] - curve[std::max(index - 1, 0)];
  return span.x > 0 ? span.y / span.x : 0;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // From InSine on, the enum runs in threes: OutCubic lies 7 places further, so 7 / 3 picks family
  // 2 and 7 % 3 the "out" form.
  const int index = static_cast<int>(ease == Ease::Default ? Ease::OutQuad : ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

float Evaluate(const Curve& curve, float t) {
  if (curve.empty()) return t;
  if (t <= curve.front().x) return curve.front().y;
  if (t >= curve.back().x) return curve.back().y;
  // This stops in time because t lies before the last point, and it steps past points of equal
  // time, so span.x is above zero.
  int next = 1;
  while (curve[next].x <= t) ++next;
  const Vec2 from = curve[next - 1];
  const Vec2 span = curve[next] - from;
  const float s = (t - from.x) / span.x;
  const float bend = (1 - s) * SlopeAt(curve, next - 1) - s * SlopeAt(curve, next);
  return from.y + span.y * s * s * (3 - 2 * s) + span.x * s * (1 - s) * bend;
}

}  // namespace vosk
