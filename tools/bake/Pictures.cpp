/*
 * Gathers the sprites of the SVG sheets and the posed rigs, packs them into atlases and writes one
 * index of them all. ReadSprites gives a single sorted list; BakePictures splits it by atlas,
 * bakes the atlases in parallel and joins their lines.
 */
#include "Pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "Atlas.h"
#include "Rig.h"

namespace vosk {
namespace {

// Returns the atlas's lines of the index.
std::string BakeAtlas(Bake& bake, const std::vector<Sprite>& sprites) {
  const std::string& name = sprites.front().atlas;
  std::string recipe = "atlas " + name;
  for (const Sprite& sprite : sprites) {
    recipe += fmt::format("\n{} {} {} {} {} {}", sprite.name, sprite.Recipe(), sprite.border[0], sprite.border[1],
                          sprite.border[2], sprite.border[3]);
  }
  // Packs at most once, for whichever callback below asks first, and not at all if none of them
  // runs.
  std::optional<Atlas> atlas;
  const auto packed = [&]() -> const Atlas& { return atlas ? *atlas : atlas.emplace(bake, sprites); };

  const std::string index = bake.Cached(recipe, [&] { return packed().index; });
  for (size_t page = 0;; ++page) {
    const std::string path = Atlas::PagePath(name, page);
    // The index itself tells where the pages end, so counting them needs no packing. The spaces
    // keep a path from matching inside a longer one.
    if (index.find(' ' + path + ' ') == std::string::npos) return index;
    bake.Produce(path, recipe + path, [&] { return packed().pages[page].Png(); });
  }
}

}  // namespace

std::vector<Sprite> ReadSprites(const Bake& bake) {
  Sheet shared;
  for (const fs::path& file : bake.Sources("Graphics/Shared", ".svg")) shared.Read(file);
  if (!shared.sprites.empty()) throw BakeError(shared.sprites.front().where, "a shared sheet cannot hold sprites");

  std::vector<Sprite> sprites;
  for (const fs::path& file : bake.Sources("Graphics", ".svg")) {
    if (bake.NameOf(file).starts_with("Graphics/Shared/")) continue;
    // A fresh copy for each file, so that no file sees another's ids or styles.
    Sheet sheet = shared;
    sheet.Read(file);
    std::ranges::move(sheet.sprites, std::back_inserter(sprites));
  }
  for (const fs::path& file : bake.Sources("Graphics/Rigs", ".yaml")) {
    std::ranges::move(PoseRig(file, shared), std::back_inserter(sprites));
  }

  // Twins end up side by side in reading order, so the error points at the later one and names the
  // earlier.
  std::ranges::stable_sort(sprites, {}, &Sprite::name);
  const auto twin = std::ranges::adjacent_find(sprites, {}, &Sprite::name);
  if (twin != sprites.end()) throw BakeError(twin[1].where, twin->name + " is already drawn at " + twin->where);
  return sprites;
}

void BakePictures(Bake& bake) {
  std::map<std::string, std::vector<Sprite>> byName;
  for (Sprite& sprite : ReadSprites(bake)) byName[sprite.atlas].push_back(std::move(sprite));

  // One slot per atlas: the threads share no string, and the order follows the map, not the
  // timing.
  std::vector<std::string> indexes(byName.size());
  ParallelFor(byName.size(), [&](size_t i) { indexes[i] = BakeAtlas(bake, std::next(byName.begin(), i)->second); });

  std::string index;
  for (const std::string& lines : indexes) index += lines;
  bake.Write("Graphics/sprites.txt", index);
}

}  // namespace vosk
