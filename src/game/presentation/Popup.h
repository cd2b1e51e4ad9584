// Base of every screen over the HUD. `PopupManager` opens it by name and pools it when its hide has ended.
// Shows and hides run on real time, so they end while the game is paused.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vosk {

class CanvasGroup;

enum class PopupShowType { NONE, MOVING, SIZE, ALPHA };

class Popup : public Component {
 public:
  Ref<SceneObject> tweenTransform;  // the popup's own object when unset
  Ref<CanvasGroup> fadeGroup;       // optional; fades along with an animated show or hide
  PopupShowType showType = PopupShowType::NONE;
  float showDuration = 0;
  Ease showEase = Ease::Default;
  Vec2 showInitValue;
  PopupShowType hideType = PopupShowType::NONE;
  float hideDuration = 0;
  Ease hideEase = Ease::Default;
  Vec2 hideCompleteValue;
  std::string openSoundEffectPath;

  virtual void Open(Vec2 position);
  // Redraws from the current state of the game.
  virtual void UpdatePopup() {}
  // Starts the hide, or starts it again while it runs. An override whose work must happen once does it only when
  // `IsClosing()` was false before the base close.
  // `PopupManager::CloseAll` does not come through here: undo in `OnDisable` what must never outlast the popup.
  virtual void Close();
  virtual void CloseComplete();

  // From `Close`, or removal by the manager, until the next `Open`. Meanwhile the popup takes no taps.
  bool IsClosing() const { return closing; }

 private:
  friend class PopupManager;

  Tween Animate(Tween tween, Ease ease);
  // Ends a running show or hide without its completion.
  void StopMoving();
  void SetClosing(bool on);

  Vec2 initPosition;
  bool closing = false;
  List<Tween> tweens;
};

}  // namespace vosk
