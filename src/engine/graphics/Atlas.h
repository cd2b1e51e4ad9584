// The index of all baked sprites. It knows their pages by name and size, and decodes none.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

namespace vosk {

class Atlas {
 public:
  // Throws `ContentError`.
  Atlas();

  const Sprite* Find(const std::string& path) const;
  // A whole file as a sprite, which is not listed with the baked ones; null when it is no picture.
  const Sprite* AddPicture(const std::string& file);
  std::vector<const Texture*> PagesOf(const std::string& atlas) const;
  const std::map<std::string, Sprite>& All() const { return sprites; }

 private:
  Texture& Page(const std::string& file);

  std::map<std::string, Sprite> sprites;
  std::map<std::string, Sprite> pictures;
  std::map<std::string, Texture> pages;
};

}  // namespace vosk
