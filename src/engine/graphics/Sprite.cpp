/*
 * Finds sprites by path and lets content name them, singly or as numbered runs. Both `Read`
 * overloads rest on `LoadSprite`; the one for lists also expands an entry that ends in `*` through
 * `LoadFrames`.
 */
#include "engine/graphics/Sprite.h"

#include <fmt/format.h>

#include "engine/content/Describe.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Graphics.h"

namespace vosk {

const Sprite* LoadSprite(const std::string& path) { return Graphics::Get().Sprites().Find(path); }

List<const Sprite*> LoadFrames(const std::string& prefix) {
  // The count so far is the next number, so a gap ends the run: with 00, 01 and 03 present, two
  // frames come back.
  List<const Sprite*> frames;
  while (const Sprite* frame = LoadSprite(fmt::format("{}{:02}", prefix, frames.size()))) frames.push_back(frame);
  return frames;
}

void describe::Read(const Node& node, const Sprite*& value) {
  value = LoadSprite(node.Text());
  // Empty text is let through without a failure.
  if (!value && !node.Text().empty()) node.Fail("there is no sprite " + node.Text());
}

void describe::Read(const Node& node, List<const Sprite*>& value) {
  value.clear();
  for (const Node& item : Elements(node)) {
    const std::string& path = item.Text();
    if (!path.ends_with('*')) {
      Read(item, value.emplace_back());
      continue;
    }
    const List<const Sprite*> frames = LoadFrames(path.substr(0, path.size() - 1));
    if (frames.empty()) item.Fail("there are no frames " + path);
    value.insert(value.end(), frames.begin(), frames.end());
  }
}

}  // namespace vosk
