/*
 * Paints a sprite or a plain rectangle, and can keep an object's size equal to its sprite's.
 * Painting and the visible bounds both start from Area, so they agree on where the picture lies.
 * Enabling registers for layout passes, which end once the size or anchors are changed from
 * elsewhere.
 */
#include "engine/ui/Image.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Painter.h"

namespace vosk {
namespace {

// Paint calls this only for amounts strictly between 0 and 1. At 0.25, a reversed horizontal fill
// skips 0.75 of the width and keeps the right quarter; a radial fill that is not reversed starts
// at 90 - 90 = 0 degrees and spans 90.
void CutToFill(const Image& image, const Rect& area, Painter::Brush& brush) {
  const float amount = image.fillAmount;
  const float skipped = image.fillReversed ? 1 - amount : 0;
  switch (image.fillMethod) {
    case Image::FillMethod::HORIZONTAL:
      brush.crop = {area.x + area.width * skipped, area.y, area.width * amount, area.height};
      break;
    case Image::FillMethod::VERTICAL:
      brush.crop = {area.x, area.y + area.height * skipped, area.width, area.height * amount};
      break;
    case Image::FillMethod::RADIAL:
      brush.wedge = {area.Center(), image.fillReversed ? 90 : 90 - 360 * amount, 360 * amount};
      break;
  }
}

Painter::Fit FitOf(const Image& image) {
  if (image.type == Image::Type::TILED) return Painter::Fit::Tiled;
  const auto [left, top, right, bottom] = image.sprite->border;
  return left + top + right + bottom > 0 && !image.preserveAspect ? Painter::Fit::Sliced : Painter::Fit::Stretched;
}

}  // namespace

COMPONENT(Image, Graphic) {
  SETTINGS(sprite, solid, type, fillAmount, fillMethod, fillReversed, preserveAspect, flipX, borderScale);
}

void Image::SetNativeSize() {
  if (sprite) Object().SetSize(sprite->size);
}

Rect Image::Shown() const {
  if (!sprite) return solid ? Area() : Rect{};
  const Rect area = Area();
  if (FitOf(*this) != Painter::Fit::Stretched || type == Type::TILED) return area;
  const Vec2 scale{area.width / sprite->size.x, area.height / sprite->size.y};
  // Flipping swaps the side margins: a sprite 100 wide and drawn from 10 to 40 now starts at 100 -
  // 40 = 60.
  const float left = flipX ? sprite->size.x - sprite->drawn.Max().x : sprite->drawn.x;
  const Vec2 corner = area.Min() + Vec2{left, sprite->drawn.y} * scale;
  return Rect::Between(corner, corner + sprite->drawn.Size() * scale);
}

void Image::Paint(Painter& painter) const {
  if (!(fillAmount > 0)) return;
  const Rect area = Area();
  Painter::Brush& brush = painter.brush;
  if (flipX) brush.toScreen = brush.toScreen * Scaling({-1, 1}, area.Center());
  if (fillAmount < 1) CutToFill(*this, area, brush);

  if (sprite) {
    painter.Picture(*sprite, area, FitOf(*this), borderScale);
  } else if (solid) {
    painter.Stamp(Graphics::Get().TextFont().Sheet(), Font::kSolid, area, brush.color);
  }
}

void Image::OnEnable() {
  // Registering comes first because Arrange may cancel it at once, when the object has a size of
  // its own.
  StartArranging(Object());
  Arrange();
}

void Image::Arrange() {
  SceneObject& object = Object();
  if (object.SizeDelta() != takenSize || object.AnchorMin() != object.AnchorMax()) return StopArranging();
  if (!sprite || sprite->size == takenSize) return;
  object.SetSizeDelta(takenSize = sprite->size);
}

Rect Image::Area() const {
  const Rect rect = Object().LocalRect();
  if (!preserveAspect || !sprite) return rect;
  // The smaller ratio keeps the whole sprite inside: 50x50 in 200x100 gives min(4, 2) = 2, so
  // 100x100, placed around the same pivot.
  const Vec2 size = sprite->size * std::min(rect.width / sprite->size.x, rect.height / sprite->size.y);
  const Vec2 corner = -Object().Pivot() * size;
  return Rect::Between(corner, corner + size);
}

}  // namespace vosk
