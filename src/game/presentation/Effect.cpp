/*
 * Runs effects that are used again and again. Init clears the last run, switches the object on and
 * calls the virtual StartAnimation; a tween or a waiting routine later calls CompleteAnimation,
 * which hands over to the stored action. Since that action may start the same effect anew, state
 * of the old run is cleared before it is called.
 */
#include "game/presentation/Effect.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/UI2DSpriteAnimation.h"

namespace vosk {

RECORD(Effect::TweenData) {
  SETTINGS(type, initValue, initDuration, initEase, targetValue, finishValue, finishDuration, finishEase);
}
COMPONENT(Effect, Component) { SETTINGS(effectSound, tweenData); }
COMPONENT(EffectSpriteAnimation, Effect) { SETTINGS(anim, duration); }
COMPONENT(EffectTween, Effect) { SETTINGS(sprite); }

void Effect::Init(EffectCompleteAction action) {
  KillTweens();
  ++runs;
  SetActive(true);
  // Stored before the start, so that it is in place however soon the animation completes.
  completeAction = std::move(action);
  StartAnimation();
}

// The plain effect has no use for the finish position; EffectTween overrides this to keep both.
void Effect::Init(Vec2 initPosition, Vec2, EffectCompleteAction action) {
  SetPosition(initPosition);
  Init(std::move(action));
}

void Effect::StartAnimation() {
  PlaySound();
  if (tweenData.type != TweenType::MOVE) return;
  // Two legs, both relative: first by `targetValue`, then by `finishValue` from wherever the first
  // ended. Other types only sound here.
  Track(Tween::MoveLocalBy(Object(), tweenData.targetValue, tweenData.initDuration))
      .SetEase(tweenData.initEase)
      .OnComplete(this, [this] {
        Track(Tween::MoveLocalBy(Object(), tweenData.finishValue, tweenData.finishDuration))
            .SetEase(tweenData.finishEase)
            .OnComplete(this, &Effect::CompleteAnimation);
      });
}

void Effect::CompleteAnimation() {
  KillTweens();
  const int run = runs;
  // Emptied before the call, so that a second completion can't repeat it and an action set by a
  // restart inside the call is not lost.
  if (const EffectCompleteAction action = std::exchange(completeAction, {})) action();
  // The action may have pooled the effect and started it anew.
  if (run == runs) SetActive(false);
}

void Effect::PlaySound() {
  if (!effectSound.empty()) SoundManager::Instance().PlayEffect(&Object(), effectSound);
}

Tween Effect::Track(Tween tween) { return tweens.emplace_back(std::move(tween)); }

void Effect::KillTweens() {
  for (Tween& tween : tweens) tween.Kill();
  tweens.clear();
}

void EffectSpriteAnimation::StartAnimation() {
  Effect::StartAnimation();
  if (!anim) anim = GetComponent<UI2DSpriteAnimation>();
  if (!anim) return;
  anim->ResetToBeginning();
  anim->Play();
  // Ends the wait of an earlier run, which could otherwise complete this one too soon.
  check.Stop();
  check = Start(AwaitEnd());
}

Routine EffectSpriteAnimation::AwaitEnd() {
  // Looping frames never finish by themselves, so time has to end them. Otherwise the wait lasts
  // at least to the end of one frame before the animation is asked.
  if (anim->loop || duration > 0) {
    co_await Seconds(duration);
  } else {
    do {
      co_await EndOfFrame();
    } while (anim->isPlaying());
  }
  CompleteAnimation();
}

void EffectTween::Init(Vec2 initPosition, Vec2 finishPosition, EffectCompleteAction action) {
  // The offsets must be set before the base Init, which calls StartAnimation and so reads them.
  initOffset = initPosition;
  finishOffset = finishPosition;
  Effect::Init(initPosition, finishPosition, std::move(action));
}

void EffectTween::StartAnimation() {
  PlaySound();
  if (!sprite) sprite = GetComponent<SpriteRenderer>();
  SceneObject& object = Object();
  // An `initValue` of (0, 1) started at (3, 0) begins at (3, 1).
  const Vec2 from = tweenData.initValue + initOffset;
  const Vec2 to = tweenData.finishValue + finishOffset;
  const float duration = tweenData.initDuration;

  Tween tween;
  switch (tweenData.type) {
    case TweenType::FADE_IN:
    case TweenType::FADE_OUT:
      if (!sprite) return;
      sprite->color = Color{}.WithAlpha(tweenData.type == TweenType::FADE_IN ? 0 : 1);
      // The goal is the opposite of the starting alpha, so one line serves both fades: 0 goes to
      // 1, and 1 to 0.
      tween = Tween::Fade(*sprite, 1 - sprite->color.a, duration);
      break;
    case TweenType::SIZE:
      object.SetLocalScale(from);
      tween = Tween::Scale(object, to, duration);
      break;
    case TweenType::MOVE:
      object.SetLocalPosition(from);
      tween = Tween::MoveLocal(object, to, duration);
      break;
    case TweenType::JUMP: return Jump(from, to);
    case TweenType::NONE: return;
  }
  Track(tween).SetEase(tweenData.initEase).OnComplete(this, &EffectTween::CompleteAnimation);
}

void EffectTween::Jump(Vec2 from, Vec2 to) {
  Object().SetLocalPosition(from);
  // Sideways movement is even over the whole jump, while height has a leg up to `targetValue.y`
  // and a leg down. With 0.2 and 0.3 seconds both end at 0.5, and only the second height leg
  // reports completion.
  Track(Tween::MoveLocalX(Object(), to.x, tweenData.initDuration + tweenData.finishDuration)).SetEase(Ease::Linear);
  Track(Tween::MoveLocalY(Object(), tweenData.targetValue.y, tweenData.initDuration))
      .SetEase(tweenData.initEase)
      .OnComplete(this, [this, to] {
        Track(Tween::MoveLocalY(Object(), to.y, tweenData.finishDuration))
            .SetEase(tweenData.finishEase)
            .OnComplete(this, &EffectTween::CompleteAnimation);
      });
}

void EffectTween::CompleteAnimation() {
  // Cleared before the base calls the action, which may start a run with new offsets. The Init
  // without positions sets none and relies on finding zeros.
  initOffset = finishOffset = {};
  Effect::CompleteAnimation();
}

}  // namespace vosk
