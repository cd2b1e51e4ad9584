/*
 * Draws SVG markup into texels with librsvg, trims the picture to its art and passes it through
 * the bake's cache as plain bytes. Render hands the cache a key and a way to make the bytes, and
 * reads whatever comes back with Deserialize, so a fresh result and a kept one take the same path.
 * Serialize and Deserialize must therefore agree on the layout, and what changes the texels must
 * show in the recipe.
 */
#include "Sprite.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Bake.h"

namespace vosk {
namespace {

constexpr int kRendererVersion = 1;  // raise it when the same source should give other texels
constexpr int kMargin = 3;           // texels around the box that are searched for art
constexpr int kFaintAlpha = 40;      // so that the fringe of an edge or a glow may cross the box

// The small subtraction absorbs rounding errors: 100 * 1.1 comes out a hair above 110 and would
// otherwise round up to 111 texels. A length of zero still gives one texel.
int Texels(const Sprite& sprite, double length) { return std::max(1, int(std::ceil(length * sprite.scale - 1e-6))); }

Image Draw(const Sprite& sprite, int margin) {
  const Box& box = sprite.box;
  Image image(Texels(sprite, box.width) + 2 * margin, Texels(sprite, box.height) + 2 * margin);
  // The margin widens the view as well as the image, so the art keeps its scale. A box 10 wide at
  // scale 1.5 with a margin of 3 gives 15 + 6 = 21 texels, which show 14 design pixels, 2 of them
  // on either side.
  const double inset = margin / sprite.scale;
  // A bleeding sprite is stretched by a fraction of a texel, so that its last row and column are full.
  const Box view =
      sprite.bleeds ? box
                    : Box{box.left - inset, box.top - inset, image.width / sprite.scale, image.height / sprite.scale};
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}" )"
      R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
      image.width, image.height, view.left, view.top, view.width, view.height, sprite.markup);

  GError* error = nullptr;
  if (RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
    const RsvgRectangle viewport{0, 0, double(image.width), double(image.height)};
    rsvg_handle_render_document(handle, image.Painter().get(), &viewport, &error);
    g_object_unref(handle);
  }
  // Parsing and rendering report through the same pointer, so one check serves both. The message
  // belongs to the error and has to be copied before that is freed.
  if (error) {
    const std::string reason = error->message;
    g_error_free(error);
    throw BakeError(sprite.where, sprite.name + ": " + reason);
  }
  return image;
}

// Draws again with a much wider margin to learn how far the art reaches, then turns texels back
// into design pixels for the message. Art that starts at texel 190 lies 10 texels left of the box,
// which at scale 1.5 and a box from 0 is floored to -7. The size gets one more because flooring
// the corner may move it by almost a pixel.
[[noreturn]] void RefuseCutOff(const Sprite& sprite) {
  constexpr int kWideMargin = 200;
  const Area art = Draw(sprite, kWideMargin).Bounds(kFaintAlpha);
  const double left = std::floor(sprite.box.left + (art.x - kWideMargin) / sprite.scale);
  const double top = std::floor(sprite.box.top + (art.y - kWideMargin) / sprite.scale);
  throw BakeError(sprite.where,
                  fmt::format("{} is cut off by its box; the art covers \"{} {} {} {}\"", sprite.name, left, top,
                              std::ceil(art.width / sprite.scale) + 1, std::ceil(art.height / sprite.scale) + 1));
}

RenderedSprite DrawAndTrim(const Sprite& sprite) {
  const Image image = Draw(sprite, sprite.bleeds ? 0 : kMargin);
  const Area art = image.Bounds(0);
  if (art.width == 0) throw BakeError(sprite.where, sprite.name + " is empty: nothing is drawn inside its box");
  if (sprite.bleeds) return {image};

  const Area inside = Area{0, 0, image.width, image.height}.Grown(-kMargin);
  const Area solid = image.Bounds(kFaintAlpha);
  const Area kept = art.Grown(1).Within(inside);  // a clear rim keeps the edges smooth when it is turned or scaled
  // Refused when no art reaches the box, or when its solid part extends into the margin. Art
  // without a solid part, such as a soft glow, skips the second test and is simply cropped.
  if (kept.width == 0 || (solid.width > 0 && solid.Within(inside) != solid)) RefuseCutOff(sprite);
  // The image starts a margin outside the box, so the margin is taken off again: a crop from texel
  // 5 is 2 texels into the box.
  return {image.Cropped(kept), kept.x - kMargin, kept.y - kMargin};
}

// The offsets and the size go first, as the raw memory of an Area, then four bytes for each pixel.
// Deserialize needs the size before it can make an image to copy the pixels into.
std::string Serialize(const RenderedSprite& sprite) {
  const Area area{sprite.x, sprite.y, sprite.image.width, sprite.image.height};
  std::string bytes(reinterpret_cast<const char*>(&area), sizeof area);
  return bytes.append(reinterpret_cast<const char*>(sprite.image.pixels.data()), sprite.image.pixels.size() * 4);
}

RenderedSprite Deserialize(const std::string& bytes) {
  Area area;
  std::memcpy(&area, bytes.data(), sizeof area);
  RenderedSprite sprite{Image(area.width, area.height), area.x, area.y};
  bytes.copy(reinterpret_cast<char*>(sprite.image.pixels.data()), sprite.image.pixels.size() * 4, sizeof area);
  return sprite;
}

}  // namespace

// The name, place, atlas and border are left out because drawing does not use them, so editing
// those alone keeps the key. A new field that Draw or DrawAndTrim reads has to be added here.
std::string Sprite::Recipe() const {
  return fmt::format("sprite {} {} {} {} {} {} {} {}", kRendererVersion, box.left, box.top, box.width, box.height,
                     scale, bleeds, Hash(markup));
}

RenderedSprite Render(const Bake& bake, const Sprite& sprite) {
  return Deserialize(bake.Cached(sprite.Recipe(), [&] { return Serialize(DrawAndTrim(sprite)); }));
}

}  // namespace vosk
