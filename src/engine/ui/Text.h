// Words in its object's rectangle: wrapped at spaces, and made smaller until they fit. A side of the rectangle that is
// 0 sets no limit. "<color=#rrggbb>" and "</color>" colour a stretch.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Alignment.h"
#include "engine/ui/Widget.h"

namespace vosk {

struct TextLayout;

class Text : public Graphic, private Arranger {
 public:
  using Alignment = vosk::Alignment;
  // INKED has an ink outline over a lowered ink copy. AUTO inks light colours and leaves dark ones plain.
  enum class Style { AUTO, INKED, PLAIN };

  Text();
  ~Text() override;

  std::string text;
  float fontSize = 24;
  Alignment alignment = Alignment::CENTER;
  Style style = Style::AUTO;
  Color inkColor{0.165f, 0.106f, 0.169f, 1};
  float lineSpacing = 1.25f;  // in font sizes
  bool wrap = true;
  bool shrink = true;  // down to half the font size
  // The object takes the text's width or height. Set these before it is enabled.
  bool fitWidth = false;
  bool fitHeight = false;

  // Whether it sticks out of its rectangle even when shrunk.
  bool Overflows() const;
  const TextLayout& Layout() const;
  void Paint(Painter& painter) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override { StopArranging(); }

 private:
  class Cache;

  void Arrange() override;
  // The rectangle as far as it limits the text.
  Vec2 Box() const;

  std::unique_ptr<Cache> cache;
};

}  // namespace vosk
