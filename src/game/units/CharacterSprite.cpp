/*
 * Registers both sprite records and picks the animation for a facing; the pointer from `Facing`
 * points into the record itself, so it must not outlive it.
 */
#include "game/units/CharacterSprite.h"

#include "engine/content/Describe.h"

namespace vosk {

RECORD(CharacterSprite) { SETTINGS(frames, frame, flipX, loop); }
RECORD(DirectionSprite) { SETTINGS(side, forward, back, left, right); }

const CharacterSprite* DirectionSprite::Facing(FaceDirection direction) const {
  switch (direction) {
    case FaceDirection::FORWARD: return &forward;
    case FaceDirection::BACK: return &back;
    case FaceDirection::RIGHT: return &right;
    case FaceDirection::LEFT: return &left;
    case FaceDirection::NONE: break;
  }
  return nullptr;
}

}  // namespace vosk
