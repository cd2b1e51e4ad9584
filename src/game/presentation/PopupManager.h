// The stack of open popups with their pool, the loading overlay and the toast. It lives for the whole run, on the root
// of the canvas. The world can be panned only while the stack is empty.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "game/foundation/ObjectPooler.h"
#include "game/foundation/Singleton.h"
#include "game/presentation/Popup.h"

namespace vosk {

class Camera;
class Text;

class PopupManager : public Singleton<PopupManager> {
 public:
  using MessageCallback = std::function<void(bool confirm)>;

  static constexpr const char* POPUP_PATH = "Prefabs/Popup/";

  Ref<Camera> popupCamera;
  float defaultDepth = 0;
  Ref<SceneObject> uiTransform;  // the HUD; world markers lie just below it
  Ref<SceneObject> popupTransform;
  Ref<SceneObject> popupTransformTop;
  List<std::string> transformTopPopups;
  Ref<SceneObject> loadingObject;
  Ref<Text> simpleMessageLabel1;
  Ref<Text> simpleMessageLabel2;
  float simpleMessageDuration = 2;

  // The popup is already showing when this returns; the caller fills it afterwards.
  Ref<Popup> Open(const std::string& name, SceneObject* startPos = nullptr);
  // The same, for a template that must carry a `T`.
  template <class T>
  Ref<T> Open(const std::string& name, SceneObject* startPos = nullptr) {
    Ref<T> popup = Open(name, startPos).As<T>();
    if (!popup) throw std::runtime_error("the popup \"" + name + "\" is of another class");
    return popup;
  }
  // Starts closing the top popup; false when none is open.
  bool ClosePopup();
  void CloseComplete(Popup* popup);
  // Removes every popup at once: no hide, no `Close` and no callback runs.
  void CloseAll();

  bool HasPopup() const { return !currentPopups.empty(); }
  // Whether one is open that is not on its way out.
  bool HasStayingPopup() const;
  int GetPopupCount() const { return currentPopups.Count(); }
  Ref<Popup> GetCurrentPopup() const;
  // Top first.
  const List<Ref<Popup>>& CurrentPopups() const { return currentPopups; }
  void UpdateCurrentPopup();
  void UpdateAllPopup();

  // The message box. With `showButton` it asks yes or no; the callback runs once, as the box begins to close.
  void Message(const std::string& msg, MessageCallback callback = {});
  void Message(const std::string& msg, bool showButton, MessageCallback callback);
  // One message, typed out in the box at the bottom.
  void MessageDialogue(const std::string& message);
  // The toast.
  void SimpleMessage(const std::string& msg) { SimpleMessage(msg, simpleMessageDuration); }
  void SimpleMessage(const std::string& msg, float duration);

  // Not counted: one `CloseLoading` ends any number of `Loading`s.
  void Loading();
  void CloseLoading();

  void SetDepth(float depth);
  void SetDefaultDepth() { SetDepth(defaultDepth); }
  void RemoveStageSelect();

 private:
  void OnCreate() override;

  void Pool(Popup& popup);
  void ActiveEvent();
  Routine HideToast(float duration);

  ObjectPooler<Popup> popupPooler{POPUP_PATH};
  List<Ref<Popup>> currentPopups;
};

}  // namespace vosk
