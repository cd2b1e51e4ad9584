// Pixels that sprites or glyphs are cut from. `Gpu` loads them when they are first drawn.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vosk {

struct Texture {
  int width = 0;
  int height = 0;
  // A PNG with premultiplied alpha; without one, `coverage` holds one byte a texel.
  std::string file;
  std::vector<unsigned char> coverage;
  // A picture from outside the content, which may turn out to be none once decoded: it is then clear, without a word.
  bool outside = false;
  // The rows of `coverage` that have changed since it was last drawn.
  int firstChangedRow = 0;
  int endChangedRow = 0;

  std::size_t Bytes() const { return static_cast<std::size_t>(width) * height * (file.empty() ? 1 : 4); }
};

}  // namespace vosk
