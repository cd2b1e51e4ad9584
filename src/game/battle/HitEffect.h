// The pooled look of a hit: splashes, a spark, and a flash of colour over the body. It completes when all three have.
#pragma once

#include "game/presentation/Effect.h"

namespace vosk {

class BlingGreyscale;

class HitEffect : public Effect {
 public:
  List<Ref<EffectSpriteAnimation>> bloods;
  Ref<EffectSpriteAnimation> hitEffect;
  Ref<BlingGreyscale> blingEffect;
  Ref<SpriteRenderer> blingSprite;
  List<Color> frameColors;
  float framePerSecond = 0;  // how long each of those is held

  // The flash keeps its alphas.
  void SetColor(Color color);
  // The body that flashes.
  void SetHitSprite(SpriteRenderer* body);

  using Effect::Init;
  void Init(Vec2 initPosition, Vec2 finishPosition, EffectCompleteAction action) override;
  void CompleteAnimation() override;

 private:
  Routine Flash();
  void CompletePart();

  int partsLeft = 0;
};

}  // namespace vosk
