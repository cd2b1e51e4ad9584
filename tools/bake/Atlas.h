// Sprites that are used together, rendered and packed onto as few pages as will hold them.
#pragma once

#include <vector>

#include "Sprite.h"

namespace vosk {

class Atlas {
 public:
  Atlas(const Bake& bake, const std::vector<Sprite>& sprites);

  static std::string PagePath(const std::string& atlas, size_t page);

  std::vector<Image> pages;
  std::string index;  // this atlas's lines of Graphics/sprites.txt
};

}  // namespace vosk
