// Breaks a text into lines and gives each letter its place.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Alignment.h"

namespace vosk {

class Font;

// A side of `box` that is 0 sets no limit.
struct TextFormat {
  float fontSize = 0;
  float lineSpacing = 0;
  Vec2 box;
  Alignment alignment = Alignment::CENTER;
  bool wrap = false;
  bool shrink = false;

  bool operator==(const TextFormat&) const = default;
};

struct TextLayout {
  struct Letter {
    char32_t code = 0;
    std::optional<Color> color;
    Vec2 pen;  // on the baseline, from the box's lower left corner
  };

  TextLayout() = default;
  TextLayout(Font& font, const std::string& text, const TextFormat& format);

  std::vector<Letter> letters;  // without the spaces
  float fontSize = 0;           // after shrinking
  int lineCount = 0;
  Vec2 size;
  bool overflows = false;
};

// The text without its colour tags.
std::string PlainText(const std::string& text);

}  // namespace vosk
