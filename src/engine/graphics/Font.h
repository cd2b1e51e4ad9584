// The game's typeface. Glyphs are rendered at the size they are shown in, into one texture, when first drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/graphics/Texture.h"

namespace vosk {

class Font {
 public:
  struct Glyph {
    Rect texels;  // empty for a space
    Vec2 offset;  // from the pen to the lower left corner, in pixels
  };

  // Throws `ContentError`.
  Font();
  ~Font();

  // In font sizes.
  float Advance(char32_t code) { return Look(code).advance; }
  // With a `rim`, the glyph grown by that many pixels on every side. Sizes count in quarter pixels.
  const Glyph& Render(char32_t code, float pixelSize, float rim = 0);

  Texture& Sheet();
  // Texels of the sheet that are fully covered.
  static constexpr Rect kSolid{1, 1, 2, 2};
  // Once the sheet is full, further glyphs come out empty until it is cleared.
  bool IsFull() const { return full; }
  void Clear();

 private:
  struct Faces;
  struct Letter {
    int face = 0;
    unsigned index = 0;
    float advance = 0;
  };

  const Letter& Look(char32_t code);
  Rect Store(const unsigned char* rows, int width, int height, int pitch);

  std::unique_ptr<Faces> faces;
  std::unordered_map<char32_t, Letter> letters;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  Texture sheet;
  // The sheet fills in shelves from the top left.
  int shelfX = 0;
  int shelfY = 0;
  int shelfHeight = 0;
  bool full = false;
};

}  // namespace vosk
