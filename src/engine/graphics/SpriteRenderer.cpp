/*
 * Draws sprites, and marks the shapes of masks in the stencil. `PixelRect` places the picture
 * around its pivot in design pixels and `PixelsToWorld` carries that into the world; `Bounds` and
 * `Paint` share both, so the box used for culling matches what is drawn. `Paint` and `PixelRect`
 * need a sprite, which `IsSeenBy` and `Bounds` check first.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Painter.h"

namespace vosk {

COMPONENT(SpriteRenderer, Renderer) {
  SETTINGS(sprite, color, flipX, flipY, drawMode, size, maskInteraction, material);
}
COMPONENT(SpriteMask, Component) { SETTINGS(sprite); }

Rect SpriteRenderer::Bounds() const {
  return sprite ? BoundsOf(PixelsToWorld(), PixelRect()) : Rect::Around(Position(), {});
}

bool SpriteRenderer::IsSeenBy(const Camera& camera, const Rect& view) const {
  return sprite && camera.cullingMask.Has(Object().Layer()) && Bounds().Overlaps(view);
}

void SpriteRenderer::Paint(Painter& painter) const {
  painter.Prepare(PixelsToWorld(), color, material, &properties);
  if (maskInteraction == MaskInteraction::INSIDE) painter.brush.stencil.use = Stencil::Use::Marked;
  if (maskInteraction == MaskInteraction::OUTSIDE) painter.brush.stencil.use = Stencil::Use::Unmarked;

  switch (drawMode) {
    case DrawMode::SIMPLE: return painter.Picture(*sprite, PixelRect());
    case DrawMode::SLICED: return painter.Picture(*sprite, PixelRect(), Painter::Fit::Sliced);
    case DrawMode::TILED: return painter.Picture(*sprite, PixelRect(), Painter::Fit::Tiled);
  }
}

// The flip is a negative scale applied before the object's own transform, so the picture mirrors
// about its pivot.
Affine SpriteRenderer::PixelsToWorld() const {
  return Object().ToWorld() * Scaling(Vec2{flipX ? -1.f : 1.f, flipY ? -1.f : 1.f} / kPixelsPerUnit);
}

Rect SpriteRenderer::PixelRect() const {
  if (drawMode == DrawMode::SIMPLE) return Rect::Between(-sprite->pivot, sprite->size - sprite->pivot);
  const Vec2 pixels = size * kPixelsPerUnit;
  // The pivot keeps its relative place when the size changes: at 50 of 100 pixels, with a `size.x`
  // of 3, it lands at 150 of 300.
  const Vec2 pivot = Vec2{sprite->pivot.x / sprite->size.x, sprite->pivot.y / sprite->size.y} * pixels;
  return Rect::Between(-pivot, pixels - pivot);
}

void SpriteMask::Paint(Painter& painter) const {
  if (!sprite) return;
  painter.Prepare(Object().ToWorld());
  painter.brush.stencil.use = Stencil::Use::Mark;
  painter.Picture(*sprite, sprite->Bounds());
}

void SpriteMask::OnEnable() { seat.Join(Graphics::Get().spriteMasks); }

}  // namespace vosk
