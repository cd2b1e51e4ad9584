// A unit that drops out of the sky onto its own shadow before its spawn animation.
#pragma once

#include "engine/tween/Tween.h"
#include "game/units/Character.h"

namespace vosk {

class CharacterFallInit : public Character {
 public:
  Ref<SceneObject> initFallObj;
  const Sprite* shadowSprite = nullptr;
  Vec2 initFallPos;
  float initFallDuration = 0;
  Ease initFallEase = Ease::Default;

  void Init() override;
  void SetNightMode(bool nightMode, Ref<SceneObject> light) override;

 private:
  void Appear() override;
  void Land();

  Tween fall;
};

}  // namespace vosk
