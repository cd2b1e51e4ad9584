#include "engine/ui/Text.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Painter.h"
#include "engine/ui/TextLayout.h"

namespace vosk {
namespace {

constexpr Vec2 kDesignScreen{640, 1136};
constexpr float kLightColor = 0.76f;
constexpr float kLargestGlyph = 256;  // pixels; beyond that, glyphs are magnified

// In design pixels, for a font size.
float RimOf(float fontSize) { return 1.2f + 0.105f * fontSize; }
float DropOf(float fontSize) { return 0.055f * fontSize; }

// The scale to render glyphs at. It is exact for text at rest, and goes in steps while a tween or a zoom changes it.
float RenderScale(float pixelsPerUnit, Vec2 screen) {
  const float atRest = std::min(screen.x / kDesignScreen.x, screen.y / kDesignScreen.y);
  const float steps = std::round(2 * std::log2(pixelsPerUnit / atRest));
  return atRest * std::exp2(std::max(steps, -2.f) / 2);
}

}  // namespace

// One layout, redone when its text or format has changed.
class Text::Cache {
 public:
  const TextLayout& Get(const std::string& newText, const TextFormat& newFormat) {
    if (newText != text || newFormat != format) {
      text = newText;
      format = newFormat;
      layout = TextLayout(Graphics::Get().TextFont(), text, format);
    }
    return layout;
  }

 private:
  std::string text;
  TextFormat format;
  TextLayout layout;
};

COMPONENT(Text, Graphic) {
  SETTINGS(text, fontSize, alignment, style, inkColor, lineSpacing, wrap, shrink, fitWidth, fitHeight);
}

Text::Text() : cache(std::make_unique<Cache>()) {}

Text::~Text() = default;

bool Text::Overflows() const { return Layout().overflows; }

const TextLayout& Text::Layout() const {
  return cache->Get(text, {fontSize, lineSpacing, Box(), alignment, wrap, shrink});
}

void Text::Paint(Painter& painter) const {
  Painter::Brush& brush = painter.brush;
  const float pixelsPerUnit = std::max(brush.toScreen.xAxis.Length(), brush.toScreen.yAxis.Length());
  if (text.empty() || brush.color.a <= 0 || !(pixelsPerUnit > 0 && fontSize > 0)) return;

  const TextLayout& layout = Layout();
  const Rect rect = Object().LocalRect();
  const Rect reach = Rect::Around(rect.Center(), rect.Size() + layout.size * 2);
  if (!BoundsOf(brush.toScreen, reach).Overlaps(brush.clip)) return;

  const float wanted = layout.fontSize * RenderScale(pixelsPerUnit, painter.Result().screenSize);
  const float pixelSize = std::clamp(std::round(wanted * 4) / 4, 1.f, kLargestGlyph);
  const float unitsPerTexel = layout.fontSize / pixelSize;
  const Vec2 origin = rect.Min() + (rect.Size() - Box()) * SharesOf(alignment);
  // Where a texel is a pixel, baselines go onto the pixel grid, which keeps the letters sharp.
  const bool sharp = brush.toScreen.xAxis.y == 0 && std::abs(brush.toScreen.yAxis.y * unitsPerTexel - 1) < 0.02f;

  Font& font = Graphics::Get().TextFont();
  const auto paintLetter = [&](const TextLayout::Letter& letter, float rim, float drop, Color letterColor) {
    const Font::Glyph& glyph = font.Render(letter.code, pixelSize, rim / unitsPerTexel);
    Vec2 pen = origin + letter.pen - Vec2{0, drop};
    if (sharp) pen.y -= std::remainder(brush.toScreen(pen).y, 1.f) * unitsPerTexel;
    const Vec2 corner = pen + glyph.offset * unitsPerTexel;
    painter.Stamp(font.Sheet(), glyph.texels, Rect::Between(corner, corner + glyph.texels.Size() * unitsPerTexel),
                  letterColor);
  };

  const float alpha = brush.color.a;
  if (style == Style::INKED || (style == Style::AUTO && std::max({color.r, color.g, color.b}) >= kLightColor)) {
    // The ink fades faster than the letters, through which it would otherwise show.
    const Color ink = inkColor.WithAlpha(inkColor.a * alpha * alpha);
    for (const auto& letter : layout.letters) paintLetter(letter, RimOf(layout.fontSize), DropOf(layout.fontSize), ink);
  }
  for (const auto& letter : layout.letters)
    paintLetter(letter, 0, 0, letter.color.value_or(brush.color).WithAlpha(alpha));
}

void Text::OnEnable() {
  if (!fitWidth && !fitHeight) return;
  StartArranging(Object());
  Arrange();
}

void Text::Arrange() {
  const Vec2 size = Object().Size();
  const Vec2 needed = Layout().size;
  const Vec2 fitted{fitWidth ? needed.x : size.x, fitHeight ? needed.y : size.y};
  if (fitted != size) Object().SetSize(fitted);
}

Vec2 Text::Box() const {
  const Vec2 size = Object().Size();
  return {fitWidth ? 0 : std::max(size.x, 0.f), fitHeight ? 0 : std::max(size.y, 0.f)};
}

}  // namespace vosk
