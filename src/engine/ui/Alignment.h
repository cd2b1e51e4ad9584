// Where something smaller lies in a rectangle.
#pragma once

#include "engine/core/Math.h"

namespace vosk {

enum class Alignment { CENTER, LEFT, RIGHT, TOP, TOP_LEFT, TOP_RIGHT, BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT };

// The share of the spare room that is left to its left and below it.
constexpr Vec2 SharesOf(Alignment alignment) {
  constexpr float kAcross[] = {0.5f, 0, 1};
  constexpr float kUp[] = {0.5f, 1, 0};
  const auto index = static_cast<int>(alignment);
  return {kAcross[index % 3], kUp[index / 3]};
}

}  // namespace vosk
