// Pooled one-shot effects. An effect calls its completion once and switches itself off; the completion pools it.
#pragma once

#include <string>

#include "engine/tween/Tween.h"

namespace vosk {

class SpriteRenderer;
class UI2DSpriteAnimation;

using EffectCompleteAction = Action;

enum class TweenType { NONE, FADE_IN, FADE_OUT, SIZE, MOVE, JUMP };

class Effect : public Component {
 public:
  struct TweenData {
    TweenType type = TweenType::NONE;
    Vec2 initValue;
    float initDuration = 0;
    Ease initEase = Ease::Default;
    Vec2 targetValue;
    Vec2 finishValue;
    float finishDuration = 0;
    Ease finishEase = Ease::Default;
  };

  std::string effectSound;
  TweenData tweenData;

  virtual void Init(EffectCompleteAction action);
  virtual void Init(Vec2 initPosition, Vec2 finishPosition, EffectCompleteAction action);
  virtual void StartAnimation();
  virtual void CompleteAnimation();

 protected:
  void PlaySound();
  // Remembers a tween of this run, so that it cannot reach into the effect's next use.
  Tween Track(Tween tween);

  EffectCompleteAction completeAction;

 private:
  void KillTweens();

  List<Tween> tweens;
  int runs = 0;
};

// Ends with its frames, or after `duration` when that is set or the frames loop.
class EffectSpriteAnimation : public Effect {
 public:
  Ref<UI2DSpriteAnimation> anim;
  float duration = 0;

  void StartAnimation() override;

 private:
  Routine AwaitEnd();

  RoutineHandle check;
};

// Plays its tween data, offset by the two positions it is started with.
class EffectTween : public Effect {
 public:
  Ref<SpriteRenderer> sprite;

  using Effect::Init;
  void Init(Vec2 initPosition, Vec2 finishPosition, EffectCompleteAction action) override;
  void StartAnimation() override;
  void CompleteAnimation() override;

 private:
  void Jump(Vec2 from, Vec2 to);

  Vec2 initOffset;
  Vec2 finishOffset;
};

}  // namespace vosk
