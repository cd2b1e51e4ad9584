// A sprite as it is written, and as it is once rendered.
#pragma once

#include <array>
#include <string>

#include "Image.h"

namespace vosk {

class Bake;

// In design pixels from the pivot, y down.
struct Box {
  double left = 0, top = 0, width = 0, height = 0;
};

struct Sprite {
  std::string name;
  std::string where;  // file and line, for errors
  std::string atlas;
  std::string markup;  // complete with the styles and definitions it uses
  Box box;
  double scale = 1.5;              // texels per design pixel
  std::array<double, 4> border{};  // of a nine-slice: left, top, right, bottom
  bool bleeds = false;             // fills its box to the edges, so it is kept whole

  // All that its texels depend on.
  std::string Recipe() const;
};

struct RenderedSprite {
  Image image;
  int x = 0, y = 0;  // texels trimmed off the left and the top of the box
};

// Refuses a sprite that is empty or cut off by its box.
RenderedSprite Render(const Bake& bake, const Sprite& sprite);

}  // namespace vosk
