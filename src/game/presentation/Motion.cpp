/*
 * Moves objects by tweens that are killed before a new one starts, so two never pull at the same
 * object from one component. The resting place is remembered in each case: at creation for the
 * sliding panel, at the start of each bounce or shake for the others.
 */
#include "game/presentation/Motion.h"

#include "engine/content/Describe.h"

namespace vosk {

COMPONENT(MovingUIObject, Component) {
  SETTINGS(initShow, hidePosition, tweenDuration);
  HANDLERS(Show);
}
COMPONENT(BounceTransform, Component) { SETTINGS(duration, height, upEase, downEase); }
COMPONENT(ShakeObject, Component) {
  SETTINGS(duration, strength);
  c.Handler("Shake", [](ShakeObject& self) { self.Shake(); });
}

void MovingUIObject::OnCreate() {
  initPosition = Object().LocalPosition();
  isShow = initShow;
}

void MovingUIObject::OnStart() {
  if (!initShow) Start(HideAtEndOfFrame());
}

Routine MovingUIObject::HideAtEndOfFrame() {
  co_await EndOfFrame();
  // `Show(true)` may have been called since the start; the panel then stays visible.
  if (isShow) co_return;
  Object().SetLocalPosition(hidePosition);
  SetActive(false);
}

void MovingUIObject::Show(bool show) {
  if (show == isShow) return;
  SetActive(true);
  isShow = show;
  // Also drops the completion of a hide under way, which would otherwise switch off a panel that
  // is being shown again.
  tween.Kill();
  tween = Tween::MoveLocal(Object(), show ? initPosition : hidePosition, tweenDuration);
  if (!show) tween.OnComplete(this, [this] { SetActive(false); });
}

void BounceTransform::OnDisable() {
  tweener.Kill();
  // Back to rest, so that the next enabling does not take a point halfway up as its new base.
  Object().SetLocalPosition(defaultPosition);
}

void BounceTransform::Bounce() {
  tweener.Kill();
  defaultPosition = Object().LocalPosition();
  tweener = Tween::MoveLocalY(Object(), defaultPosition.y + height, duration).SetEase(upEase).OnComplete(this, [this] {
    tweener = Tween::MoveLocalY(Object(), defaultPosition.y, duration)
                  .SetEase(downEase)
                  .OnComplete(this, &BounceTransform::Bounce);
  });
}

void ShakeObject::Shake(float shakeStrength) {
  // Completes a running shake first, so that its callback restores the resting place before `rest`
  // is read for the new one.
  tweener.Kill(true);
  tweener = Tween::Shake(Object(), duration, {shakeStrength, 0}).OnComplete(this, [this, rest = Position()] {
    SetPosition(rest);
  });
}

}  // namespace vosk
