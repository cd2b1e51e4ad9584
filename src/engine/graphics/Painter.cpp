/*
 * Turns pictures into textured triangles, gathered in batches. A frame runs BeginFrame, then
 * BeginView for a view, then Prepare, which replaces `brush` whole, so changes to the brush come
 * after it. Picture and Stamp set `ink`, which Emit writes into the vertices. The shape goes down
 * through Quad, which cuts it in its own units, then Place and Emit, which cut it in screen
 * pixels. SlotFor adds to the last batch alone, so the order of the calls stays the order of
 * drawing.
 */
#include "engine/graphics/Painter.h"

#include <span>

#include "engine/graphics/Texture.h"

namespace vosk {
namespace {

constexpr int kOutlineCopies = 8;
constexpr float kMaxTiles = 20000;
// A software renderer samples all of a batch's textures for each pixel, so large pictures are better off in a call of
// their own. In screens.
constexpr float kWasteWorthACall = 0.3f;

// Rounds to the nearest step, so 0.5 becomes 128. Above 1 gives 255; negatives and NaN fail the `>
// 0` test and give 0.
std::array<std::uint8_t, 4> Bytes(Color color) {
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// What `part` of `from` becomes when `from` is stretched over `to`.
Rect Stretch(const Rect& part, const Rect& from, const Rect& to) {
  // Divides by the size of `from`, so callers must rule out an empty one first.
  const Vec2 scale{to.width / from.width, to.height / from.height};
  return {to.x + (part.x - from.x) * scale.x, to.y + (part.y - from.y) * scale.y, part.width * scale.x,
          part.height * scale.y};
}

// The two ends of a span and the two cuts between them.
std::array<float, 4> Cuts(float start, float length, float before, float after) {
  return {start, start + before, start + length - after, start + length};
}

}  // namespace

// Convex. A quad gains at most one corner from each of its six cuts.
struct Painter::Polygon {
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

  std::array<Corner, 12> corners;
  int count = 0;

  void Add(const Corner& corner) {
    // Four corners and six cuts make ten at most; one past the twelfth would be dropped, not
    // written out of bounds.
    if (count < std::ssize(corners)) corners[count++] = corner;
  }

  // Keeps the side of the line through `point` that `normal` points to.
  void Cut(Vec2 point, Vec2 normal) {
    const Polygon whole = *this;
    count = 0;
    for (int i = 0; i < whole.count; ++i) {
      const Corner& from = whole.corners[i];
      const Corner& to = whole.corners[(i + 1) % whole.count];
      const float fromSide = Dot(from.position - point, normal);
      const float toSide = Dot(to.position - point, normal);
      if (fromSide >= 0) Add(from);
      // An edge that ends on the line adds no crossing, so that corner is not doubled. Past this
      // test the signs differ, and the divisor cannot be 0: sides 3 and -1 give t = 0.75.
      if (fromSide * toSide >= 0) continue;
      const float t = fromSide / (fromSide - toSide);
      Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
    }
  }

  Rect Bounds() const {
    Vec2 min = corners[0].position;
    Vec2 max = min;
    for (int i = 1; i < count; ++i) {
      const Vec2 p = corners[i].position;
      min = {std::min(min.x, p.x), std::min(min.y, p.y)};
      max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::Between(min, max);
  }
};

void Painter::BeginFrame(Vec2 screenSize, Color background, const Shading& defaultShading) {
  list.screenSize = screenSize;
  list.background = background;
  list.vertices.clear();
  list.batches.clear();
  baseShading = defaultShading;
  stencilMarked = stencilStale = false;
}

void Painter::BeginView(const Affine& worldToScreen) {
  view = worldToScreen;
  // Marks from an earlier view must not mask this one. The clearing is only noted here; the next
  // batch carries it.
  stencilStale = stencilMarked;
}

void Painter::Prepare(const Affine& toWorld, Color color, const Material* material, const Material* properties) {
  // Stencil, hole, crop and wedge return to their defaults here.
  brush = {
      .toScreen = view * toWorld, .color = color, .shading = baseShading, .clip = Rect::Between({}, list.screenSize)};
  if (material) material->ApplyTo(brush.shading);
  if (properties) properties->ApplyTo(brush.shading);
}

void Painter::Picture(const Sprite& sprite, const Rect& area, Fit fit, float scale) {
  if (IsEmpty(area) || brush.color.a <= 0 || !BoundsOf(brush.toScreen, area).Overlaps(brush.clip)) return;
  // The rim goes first, so that the picture covers its middle. It changes `ink`, so the picture's
  // own is set after it.
  if (brush.shading.outline) Outline(sprite, area, fit, scale);
  ink = PictureInk();
  Cover(sprite, area, fit, scale);
}

void Painter::Stamp(Texture& texture, const Rect& texels, const Rect& area, Color color) {
  if (IsEmpty(area) || color.a <= 0) return;
  ink = StampInk(color);
  Quad(texture, texels, area);
}

Ink Painter::PictureInk() const {
  const Shading& shading = brush.shading;
  const Color color = brush.color * shading.color;
  const float alpha = Clamp01(color.a);
  // The light is multiplied by alpha and split by the effect: alpha 0.5 with an effect of 0.25
  // leaves 0.375 for the plain part and 0.125 for the grey. `additive` lowers the alpha alone, so
  // at 1 the light stays whole.
  return {Bytes((color * (alpha * (1 - shading.effectAmount))).WithAlpha(alpha * (1 - shading.additive))),
          Bytes((shading.effectColor * (color.Grayscale() * alpha * shading.effectAmount)).WithAlpha(0))};
}

Ink Painter::StampInk(Color color) const {
  const Shading& shading = brush.shading;
  color = color * shading.color;
  const float alpha = Clamp01(color.a);
  return {Bytes({0, 0, 0, alpha * (1 - shading.additive)}), Bytes((shading.Filter(color) * alpha).WithAlpha(1))};
}

void Painter::Outline(const Sprite& sprite, const Rect& area, Fit fit, float scale) {
  const Color color = brush.shading.outlineColor;
  ink = StampInk(color.WithAlpha(color.a * brush.color.a));
  for (int i = 0; i < kOutlineCopies; ++i) {
    const Vec2 shift = Vec2::FromAngle(360.f * i / kOutlineCopies) * brush.shading.outlineSize;
    Cover(sprite, Rect::Around(area.Center() + shift, area.Size()), fit, scale);
  }
}

void Painter::Cover(const Sprite& sprite, const Rect& area, Fit fit, float scale) {
  switch (fit) {
    case Fit::Stretched: return Part(sprite, Rect::Between({}, sprite.size), area);
    case Fit::Sliced: return Slices(sprite, area, scale);
    case Fit::Tiled: return Tiles(sprite, area, scale);
  }
}

void Painter::Slices(const Sprite& sprite, const Rect& area, float scale) {
  // In too small an area the border shrinks on both axes alike, so that round corners stay round.
  const auto [left, top, right, bottom] = sprite.border;
  // The second test starts from the scale that the first left, so the tighter axis decides.
  // Borders of 10 and 10 in a width of 10 bring a scale of 1 down to 0.5. Borders of 0 never pass,
  // which avoids dividing by 0.
  if ((left + right) * scale > area.width) scale = area.width / (left + right);
  if ((bottom + top) * scale > area.height) scale = area.height / (bottom + top);

  const auto fromX = Cuts(0, sprite.size.x, left, right);
  const auto fromY = Cuts(0, sprite.size.y, bottom, top);
  const auto toX = Cuts(area.x, area.width, left * scale, right * scale);
  const auto toY = Cuts(area.y, area.height, bottom * scale, top * scale);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      Part(sprite, Rect::Between({fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}),
           Rect::Between({toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}));
    }
  }
}

void Painter::Tiles(const Sprite& sprite, const Rect& area, float scale) {
  const Rect whole = Rect::Between({}, sprite.size);
  const Vec2 step = sprite.size * scale;
  const Vec2 count{std::ceil(area.width / step.x), std::ceil(area.height / step.y)};
  // The negated test also catches NaN.
  if (!(scale > 0 && count.x * count.y <= kMaxTiles)) return Part(sprite, whole, area);

  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Rect tile{area.x + x * step.x, area.y + y * step.y, step.x, step.y};
      // In a width of 25 with steps of 10, the third tile shows 5 and takes only half of the
      // sprite, so it is cut, not squeezed.
      const Rect shown = Intersection(tile, area);
      Part(sprite, Stretch(shown, tile, whole), shown);
    }
  }
}

// `part` is in the sprite's design pixels.
void Painter::Part(const Sprite& sprite, const Rect& part, const Rect& area) {
  // Only `sprite.drawn` has texels, and it keeps its own share of the area: when it starts at 5, a
  // part from 0 to 10 over an area from 0 to 20 fills 10 to 20.
  const Rect drawn = Intersection(part, sprite.drawn);
  if (IsEmpty(drawn) || IsEmpty(area)) return;
  Rect texels = Stretch(drawn, sprite.drawn, sprite.texels);
  // Design pixels count upwards and texel rows downwards, so the span is mirrored within the
  // sprite's texels: in rows 100 to 200, 100 to 125 becomes 175 to 200.
  texels.y = sprite.texels.y + sprite.texels.Max().y - texels.Max().y;
  Quad(*sprite.page, texels, Stretch(drawn, part, area));
}

void Painter::Quad(Texture& texture, const Rect& texels, const Rect& area) {
  const Vec2 perTexel{1.f / texture.width, 1.f / texture.height};
  Rect uv = Rect::Between(Vec2{texels.x, texels.Max().y} * perTexel, Vec2{texels.Max().x, texels.y} * perTexel);
  Rect shown = area;
  if (brush.crop) {
    shown = Intersection(area, *brush.crop);
    if (IsEmpty(shown)) return;
    uv = Stretch(shown, area, uv);
  }

  Polygon quad;
  quad.Add({shown.Min(), uv.Min()});
  quad.Add({{shown.Max().x, shown.y}, {uv.Max().x, uv.y}});
  quad.Add({shown.Max(), uv.Max()});
  quad.Add({{shown.x, shown.Max().y}, {uv.x, uv.Max().y}});
  if (!brush.wedge) return Place(texture, quad);

  // Each half of a wedge is convex.
  const auto [center, start, sweep] = *brush.wedge;
  for (const float from : {start, start + sweep / 2}) {
    Polygon half = quad;
    // The normals point inwards, anticlockwise from the first edge and clockwise from the second.
    // A sweep of 270 from 0 is cut as 0 to 135 and 135 to 270.
    half.Cut(center, Vec2::FromAngle(from + 90));
    half.Cut(center, Vec2::FromAngle(from + sweep / 2 - 90));
    Place(texture, half);
  }
}

void Painter::Place(Texture& texture, Polygon polygon) {
  for (int i = 0; i < polygon.count; ++i) polygon.corners[i].position = brush.toScreen(polygon.corners[i].position);
  if (!brush.hole) return Emit(texture, polygon, brush.clip);

  const Vec2 min = brush.clip.Min();
  const Vec2 max = brush.clip.Max();
  // Moving the hole's corners into the clip keeps the four strips inside it. With a clip of 0 to
  // 100 and a hole of 20 to 60 on both axes, they are y 0 to 20, x 0 to 20 and 60 to 100 beside
  // the hole, and y 60 to 100.
  const Vec2 low = brush.clip.ClosestPoint(brush.hole->Min());
  const Vec2 high = brush.clip.ClosestPoint(brush.hole->Max());
  Emit(texture, polygon, Rect::Between(min, {max.x, low.y}));
  Emit(texture, polygon, Rect::Between({min.x, low.y}, {low.x, high.y}));
  Emit(texture, polygon, Rect::Between({high.x, low.y}, {max.x, high.y}));
  Emit(texture, polygon, Rect::Between({min.x, high.y}, max));
}

void Painter::Emit(Texture& texture, Polygon polygon, const Rect& clip) {
  const Rect bounds = polygon.Bounds();
  const Rect shown = Intersection(bounds, clip);
  if (IsEmpty(shown)) return;
  if (bounds.x < clip.x) polygon.Cut(clip.Min(), {1, 0});
  if (bounds.y < clip.y) polygon.Cut(clip.Min(), {0, 1});
  if (bounds.Max().x > clip.Max().x) polygon.Cut(clip.Max(), {-1, 0});
  if (bounds.Max().y > clip.Max().y) polygon.Cut(clip.Max(), {0, -1});
  if (polygon.count < 3) return;

  // Asked for once something is left to draw, and before the vertices go in, since a new batch
  // starts at the current vertex count.
  const auto slot = static_cast<float>(SlotFor(texture, shown.width * shown.height));
  // A fan around the first corner, which needs a convex shape: five corners give three triangles.
  for (int i = 2; i < polygon.count; ++i) {
    for (const int corner : {0, i - 1, i}) {
      list.vertices.push_back({polygon.corners[corner].position, polygon.corners[corner].uv, ink, slot});
    }
  }
  list.batches.back().vertexCount += 3 * (polygon.count - 2);
}

int Painter::SlotFor(Texture& texture, float area) {
  if (!list.batches.empty() && !stencilStale && list.batches.back().stencil == brush.stencil) {
    Batch& batch = list.batches.back();
    const auto used = std::span(batch.textures).first(batch.textureCount);
    const auto slot = static_cast<int>(std::find(used.begin(), used.end(), &texture) - used.begin());
    // A new texture also makes the batch's earlier pixels sample it. With 2 textures and a batch
    // area of 1000, a picture of 300 wastes 300 when its texture is already there, and 1600 when
    // it is not.
    const float wastedSamples =
        slot < batch.textureCount ? area * (batch.textureCount - 1) : area * batch.textureCount + batch.area;
    if (slot < Batch::kMaxTextures && wastedSamples < kWasteWorthACall * list.screenSize.x * list.screenSize.y) {
      batch.textures[slot] = &texture;
      batch.textureCount = std::max(batch.textureCount, slot + 1);
      batch.area += area;
      return slot;
    }
  }

  list.batches.push_back({.stencil = brush.stencil,
                          .clearsStencil = stencilStale,
                          .textures = {&texture},
                          .textureCount = 1,
                          .firstVertex = static_cast<int>(list.vertices.size()),
                          .area = area});
  // Clearing wipes earlier marks, so only this batch's own count then. `stencilStale` must be read
  // before it is reset.
  stencilMarked = brush.stencil.use == Stencil::Use::Mark || (stencilMarked && !stencilStale);
  stencilStale = false;
  return 0;
}

}  // namespace vosk
