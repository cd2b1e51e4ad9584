// A pooled burn: it follows one target and hurts it every `tick` seconds until its `duration` is over.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class HPObject;
class SpriteRenderer;

class FlameDamageCharacter : public Component {
 public:
  float tick = 0;
  float duration = 0;
  Vec2 offset;
  Ref<SpriteRenderer> sprite;

  // The flame is drawn just over it.
  void SetTargetSprite(Ref<SpriteRenderer> body) { targetSprite = std::move(body); }
  void SetData(HPObject& target, int damage);

 private:
  Routine Burn(Ref<HPObject> target, int damage);

  Ref<SpriteRenderer> targetSprite;
};

}  // namespace vosk
