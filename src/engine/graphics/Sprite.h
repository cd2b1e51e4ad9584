// A baked picture. Sprites live as long as the engine, so a plain pointer holds one.
#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace vosk {

struct Texture;

inline constexpr float kPixelsPerUnit = 100;

// Distances inwards from the four sides.
struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct Sprite {
  std::string path;
  std::string name;  // the last part of the path

  // In design pixels; the pivot counts from the lower left corner.
  Vec2 size;
  Vec2 pivot;
  Edges border;  // what slicing leaves unstretched

  Rect drawn;   // the part that is not empty, in design pixels from the lower left corner
  Rect texels;  // where that part lies on the page, from the top left
  Texture* page = nullptr;

  // Around the pivot, in world units.
  Rect Bounds() const { return Rect::Between(-pivot / kPixelsPerUnit, (size - pivot) / kPixelsPerUnit); }
};

// Null when there is none.
const Sprite* LoadSprite(const std::string& path);
// `prefix` + "00", "01", ... up to the first that is missing.
List<const Sprite*> LoadFrames(const std::string& prefix);

}  // namespace vosk
