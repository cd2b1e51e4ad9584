#include "engine/graphics/Atlas.h"

#include <fmt/format.h>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "engine/content/Content.h"
#include "engine/graphics/OutsidePictures.h"

namespace vosk {
namespace {

constexpr const char* kIndexFile = "Graphics/sprites.txt";

// Takes the index apart word by word.
class Words {
 public:
  explicit Words(std::string_view text) : rest(text) {}

  bool AtEnd() const { return rest.empty(); }
  std::string_view Next() {
    const std::string_view word = rest.substr(0, rest.find_first_of(" \n"));
    rest.remove_prefix(std::min(rest.size(), word.size() + 1));
    return word;
  }
  float Number() {
    const std::string_view word = Next();
    float number = 0;
    if (std::from_chars(word.data(), word.data() + word.size(), number).ec != std::errc()) {
      throw ContentError(fmt::format("{}: \"{}\" is not a number", kIndexFile, word));
    }
    return number;
  }

 private:
  std::string_view rest;
};

}  // namespace

Atlas::Atlas() {
  const std::optional<std::string> index = Content::Get().ReadFile(kIndexFile);
  if (!index) throw ContentError(fmt::format("{}: cannot be read", kIndexFile));

  for (Words words(*index); !words.AtEnd();) {
    const std::string path(words.Next());
    Sprite& sprite = sprites[path];
    sprite.path = path;
    sprite.name = path.substr(path.rfind('/') + 1);
    sprite.page = &Page(std::string(words.Next()));
    sprite.texels = {words.Number(), words.Number(), words.Number(), words.Number()};
    const Vec2 drawnSize = sprite.texels.Size() / words.Number();

    // The index counts from the pivot, y down.
    const Rect box{words.Number(), words.Number(), words.Number(), words.Number()};
    const Vec2 trim{words.Number(), words.Number()};
    sprite.size = box.Size();
    sprite.pivot = {-box.x, box.Max().y};
    sprite.drawn = {trim.x - box.x, box.Max().y - trim.y - drawnSize.y, drawnSize.x, drawnSize.y};
    sprite.border = {words.Number(), words.Number(), words.Number(), words.Number()};
  }
}

std::vector<const Texture*> Atlas::PagesOf(const std::string& atlas) const {
  std::vector<const Texture*> found;
  while (true) {
    const auto page = pages.find(fmt::format("Graphics/{}_{}.png", atlas, found.size()));
    if (page == pages.end()) return found;
    found.push_back(&page->second);
  }
}

const Sprite* Atlas::Find(const std::string& path) const {
  const auto found = sprites.find(path);
  return found == sprites.end() ? nullptr : &found->second;
}

const Sprite* Atlas::AddPicture(const std::string& file) {
  // A file that has been written again is another picture.
  std::error_code missing;
  const auto written = std::filesystem::last_write_time(file, missing).time_since_epoch().count();
  const std::string key = fmt::format("{}@{}", file, written);
  if (const auto known = pictures.find(key); known != pictures.end()) return &known->second;
  // Only its size is read here. It is decoded when it is drawn, in the background, so that a list of many pictures
  // opens at once and only those in view take memory.
  const std::optional<PictureSize> sides = outside::ReadPictureSize(file);
  if (!sides) return nullptr;
  Texture& page = pages[key] = {sides->width, sides->height, file};
  page.outside = true;
  const Vec2 size{static_cast<float>(page.width), static_cast<float>(page.height)};
  const Rect whole = Rect::Between({}, size);
  return &(
      pictures[key] = {.path = file, .size = size, .pivot = size / 2, .drawn = whole, .texels = whole, .page = &page});
}

Texture& Atlas::Page(const std::string& file) {
  const auto [entry, isNew] = pages.try_emplace(file);
  Texture& page = entry->second;
  if (!isNew) return page;

  // A PNG gives its width and height at bytes 16 and 20, high byte first.
  page.file = Content::Get().Folder() + "/" + file;
  std::array<unsigned char, 24> head{};
  if (!std::ifstream(page.file, std::ios::binary).read(reinterpret_cast<char*>(head.data()), head.size())) {
    throw ContentError(file + ": cannot be read");
  }
  page.width = head[18] << 8 | head[19];
  page.height = head[22] << 8 | head[23];
  return page;
}

}  // namespace vosk
