// What a field drop is.
#pragma once

#include <string>

namespace vosk {

enum class ItemType {
  NONE,
  STAMINA,
  WEAPON,
  MAGNETIC,
  SHOES,
  COIN = 21,
  BREAD = 22,
  SKILL_POINT = 22,
  CONFUSION = 31,
  DARKNESS = 32,
};

struct ItemData {
  std::string path;  // its template
  ItemType type = ItemType::NONE;
  float amount = 0;
};

}  // namespace vosk
