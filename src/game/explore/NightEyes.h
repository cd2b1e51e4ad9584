// The eyes that give a zombie away in the dark. Its template places them for a zombie that faces right.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;
class SpriteRenderer;

class NightEyes : public Component {
 private:
  void OnCreate() override;
  void OnLateFrame() override;

  Ref<Character> owner;
  Ref<SpriteRenderer> eyes;
  Vec2 place;
};

}  // namespace vosk
