/*
 * Runs a popup's show and hide as tweens and reports a finished hide to the manager. `Open` and
 * `Close` both stop the running tweens first, so a popup reopened during its hide is not pooled by
 * the old hide's completion. `closing` decides whether a close is a repeat and also switches the
 * canvas group's input. Types other than `SIZE` and `MOVING` skip the tweens, and such a hide
 * completes within `Close` itself.
 */
#include "game/presentation/Popup.h"

#include "engine/content/Describe.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/Util.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/SoundManager.h"

namespace vosk {

COMPONENT(Popup, Component) {
  SETTINGS(tweenTransform, fadeGroup, showType, showDuration, showEase, showInitValue, hideType, hideDuration, hideEase,
           hideCompleteValue, openSoundEffectPath);
  HANDLERS(Close);
}

namespace {

bool IsAnimated(PopupShowType type) { return type == PopupShowType::SIZE || type == PopupShowType::MOVING; }

}  // namespace

void Popup::Open(Vec2 position) {
  if (!tweenTransform) tweenTransform = &Object();
  StopMoving();
  // A pooled popup comes back marked as closing and would otherwise ignore taps.
  SetClosing(false);
  if (!openSoundEffectPath.empty()) SoundManager::Instance().PlayEffect(openSoundEffectPath);
  // An earlier hide may have left the alpha at 0, so a show without animation sets it to 1.
  if (fadeGroup) fadeGroup->alpha = IsAnimated(showType) ? 0 : 1;
  if (!IsAnimated(showType)) return;

  if (showType == PopupShowType::SIZE) {
    // Kept for the hide, which shrinks the popup back to where it grew from.
    initPosition = position;
    Util::Debug("initPosition   = ", position);
    tweenTransform->SetLocalPosition(position);
    // `showInitValue` is a scale for `SIZE` and a position for `MOVING`; `hideCompleteValue` is
    // read the same way.
    tweenTransform->SetLocalScale(showInitValue);
    Animate(Tween::Scale(*tweenTransform, {1, 1}, showDuration), showEase);
  } else {
    tweenTransform->SetLocalPosition(showInitValue);
  }
  Animate(Tween::MoveLocal(*tweenTransform, {}, showDuration), showEase);
  // The fade takes half the show: with a `showDuration` of 0.4 the popup is opaque after 0.2
  // seconds.
  if (fadeGroup) Animate(Tween::Fade(*fadeGroup, 1, showDuration / 2), Ease::Linear);
}

void Popup::Close() {
  // A popup still hiding starts its hide again and leaves the stack once; one back in the pool stays there.
  const bool again = closing;
  if (again && !PopupManager::Instance().CurrentPopups().Contains(this)) return;
  SetClosing(true);
  StopMoving();
  // A popup without an opening sound also closes silently, and a repeated close does not play the
  // sound again.
  if (!again && !openSoundEffectPath.empty()) SoundManager::Instance().PlayEffect("popup_close");
  if (!IsAnimated(hideType)) return CloseComplete();

  if (!tweenTransform) tweenTransform = &Object();
  const bool shrinks = hideType == PopupShowType::SIZE;
  if (shrinks) Animate(Tween::Scale(*tweenTransform, hideCompleteValue, hideDuration), hideEase);
  if (fadeGroup) Animate(Tween::Fade(*fadeGroup, 0, hideDuration), hideEase);
  // The move is made for both animated types and lasts as long as the other tweens, so it carries
  // the completion.
  Animate(Tween::MoveLocal(*tweenTransform, shrinks ? initPosition : hideCompleteValue, hideDuration), hideEase)
      .OnComplete(this, &Popup::CloseComplete);
}

void Popup::CloseComplete() { PopupManager::Instance().CloseComplete(this); }

Tween Popup::Animate(Tween tween, Ease ease) { return tweens.emplace_back(tween.SetEase(ease).SetUnscaled()); }

void Popup::StopMoving() {
  // The list is emptied before the kills, so the loop runs over a list that nothing else can
  // change.
  for (Tween& tween : std::exchange(tweens, {})) tween.Kill();
}

void Popup::SetClosing(bool on) {
  closing = on;
  Object().GetOrAddComponent<CanvasGroup>()->interactable = !on;
}

}  // namespace vosk
