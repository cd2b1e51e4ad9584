/*
 * Packs sprites into as few pages as the packer manages and writes an index of where each one
 * lies. The constructor groups sprites that look alike, renders one of each group in parallel, and
 * then fills page after page until no group is waiting. A rectangle's id is its group's number,
 * which leads from a place back to the image and to the sprites that share it.
 */
#include "Atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "Support.h"

namespace vosk {
namespace {

constexpr int kPageSize = 2048;
constexpr int kPadding = 2;  // on each side of a sprite, so that filtering never reaches a neighbour

// Sprites that look the same, such as the repeated frames of an animation, share one place.
std::vector<std::vector<const Sprite*>> GroupTwins(const std::vector<Sprite>& sprites) {
  std::vector<std::vector<const Sprite*>> groups;
  std::map<std::string, size_t> groupOf;
  for (const Sprite& sprite : sprites) {
    // The recipes A, B, A give the groups {first, third} and {second}, in order of first
    // appearance. The pointers lead into `sprites`, which must outlive them.
    const auto [group, isNew] = groupOf.emplace(sprite.Recipe(), groups.size());
    if (isNew) groups.emplace_back();
    groups[group->second].push_back(&sprite);
  }
  return groups;
}

// Takes from `waiting` what fits on one page. The padding may hang over the page's edges, so a place is also the
// corner of the sprite itself.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
  // A sprite 2048 wide takes 2052 with its padding and still fits exactly.
  constexpr int kSide = kPageSize + 2 * kPadding;
  std::vector<stbrp_node> nodes(kSide);
  stbrp_context packer;
  stbrp_init_target(&packer, kSide, kSide, nodes.data(), kSide);
  stbrp_pack_rects(&packer, waiting.data(), int(waiting.size()));
  std::vector<stbrp_rect> placed = waiting;
  std::erase_if(placed, [](const stbrp_rect& place) { return !place.was_packed; });
  std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed; });
  return placed;
}

Image BlankPage(const std::vector<stbrp_rect>& places) {
  int width = 0, height = 0;
  for (const stbrp_rect& place : places) {
    width = std::max(width, place.x + place.w);
    height = std::max(height, place.y + place.h);
  }
  // Each place ends four texels beyond its sprite, so rounding down, which takes three at most,
  // cuts only padding: a sprite 101 wide at x 0 ends its place at 105, and the page is 104 wide.
  return Image(std::min(width / 4 * 4, kPageSize), std::min(height / 4 * 4, kPageSize));
}

std::string IndexLine(const Sprite& sprite, const RenderedSprite& rendered, size_t page, const stbrp_rect& place) {
  const Box& box = sprite.box;
  return fmt::format("{} {} {} {} {} {} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g}\n", sprite.name,
                     Atlas::PagePath(sprite.atlas, page), place.x, place.y, rendered.image.width, rendered.image.height,
                     sprite.scale, box.left, box.top, box.width, box.height, box.left + rendered.x / sprite.scale,
                     box.top + rendered.y / sprite.scale, sprite.border[0], sprite.border[1], sprite.border[2],
                     sprite.border[3]);
}

}  // namespace

Atlas::Atlas(const Bake& bake, const std::vector<Sprite>& sprites) {
  const std::vector<std::vector<const Sprite*>> twins = GroupTwins(sprites);
  std::vector<RenderedSprite> rendered(twins.size());
  std::vector<stbrp_rect> waiting(twins.size());
  // Each job writes only to its own elements of vectors that already have their full size, so no
  // lock is needed.
  ParallelFor(twins.size(), [&](size_t i) {
    const Sprite& sprite = *twins[i].front();
    rendered[i] = Render(bake, sprite);
    const Image& image = rendered[i].image;
    if (std::max(image.width, image.height) > kPageSize) {
      throw BakeError(sprite.where, fmt::format("{} is {}x{} texels, more than a page of {}; lower its data-scale",
                                                sprite.name, image.width, image.height, kPageSize));
    }
    waiting[i].id = int(i);
    waiting[i].w = image.width + 2 * kPadding;
    waiting[i].h = image.height + 2 * kPadding;
  });

  // Ends because every image has passed the size check and fits an empty page, so each round
  // places at least one.
  while (!waiting.empty()) {
    const std::vector<stbrp_rect> places = FillPage(waiting);
    Image page = BlankPage(places);
    for (const stbrp_rect& place : places) {
      page.Paste(rendered[place.id].image, place.x, place.y, twins[place.id].front()->bleeds ? kPadding : 0);
      // The page is not yet in `pages`, so the size is its number, from 0. Twins share the place,
      // but each has a line with its own name and box.
      for (const Sprite* sprite : twins[place.id]) index += IndexLine(*sprite, rendered[place.id], pages.size(), place);
    }
    pages.push_back(std::move(page));
  }
}

std::string Atlas::PagePath(const std::string& atlas, size_t page) {
  return fmt::format("Graphics/{}_{}.png", atlas, page);
}

}  // namespace vosk
