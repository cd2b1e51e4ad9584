// Easing curves: they map the elapsed share of a tween to the share of its way.
#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace vosk {

// `Default` is `OutQuad`.
// clang-format off
enum class Ease {
  Default, Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// An authored curve: (time, value) points in rising time, joined smoothly. Without points it is linear.
using Curve = List<Vec2>;

float Evaluate(Ease ease, float t);
float Evaluate(const Curve& curve, float t);

}  // namespace vosk
