// SVG sources: their styles, their definitions by id, and the sprites they declare.
#pragma once

#include <map>
#include <vector>

#include "Sprite.h"
#include "Support.h"

namespace vosk {

class Sheet {
 public:
  // Adds a file. Its styles and definitions override those already here, so a copy of the shared sheet is the start
  // of every other.
  void Read(const fs::path& file);

  // The markup of the element with that id, or null.
  const std::string* Definition(const std::string& id) const;
  // Puts the styles and just the definitions it needs before `drawing`: small documents render fast, and an edit
  // redoes only the sprites that it shows in.
  std::string Complete(const std::string& drawing, const std::string& where) const;

  std::vector<Sprite> sprites;

 private:
  std::string styles;
  std::map<std::string, std::string> definitions;
};

}  // namespace vosk
