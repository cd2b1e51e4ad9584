// The frame animations of a unit, as its template gives them.
#pragma once

#include "engine/core/List.h"
#include "game/foundation/Kinds.h"

namespace vosk {

struct Sprite;

struct CharacterSprite {
  List<const Sprite*> frames;
  int frame = 0;  // frames a second
  bool flipX = false;
  bool loop = false;
};

// One animation for each facing.
struct DirectionSprite {
  bool side = false;  // the unit only ever faces left or right
  CharacterSprite forward;
  CharacterSprite back;
  CharacterSprite left;
  CharacterSprite right;

  // Null for `NONE`.
  const CharacterSprite* Facing(FaceDirection direction) const;
};

}  // namespace vosk
