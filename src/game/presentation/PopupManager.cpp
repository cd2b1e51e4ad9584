/*
 * Keeps the open popups in `currentPopups`, top first, and reuses closed ones through the pool.
 * `Open` puts a popup at the front and starts its show; the popup's own hide later ends in
 * `CloseComplete`, which takes it out and wakes the one below. `CloseAll` skips the hides and
 * pools the popups directly. Opening and removing popups both end in `ActiveEvent`, which locks or
 * frees the camera's panning to match the stack.
 */
#include "game/presentation/PopupManager.h"

#include "engine/camera/CameraPanZoom.h"
#include "engine/content/Describe.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Text.h"
#include "game/foundation/Util.h"
#include "game/presentation/PopupDialogue.h"
#include "game/presentation/PopupMessage.h"
#include "game/screens/PopupBuildingHospital.h"

namespace vosk {

COMPONENT(PopupManager, Component) {
  SETTINGS(popupCamera, defaultDepth, uiTransform, popupTransform, popupTransformTop, transformTopPopups, loadingObject,
           simpleMessageLabel1, simpleMessageLabel2, simpleMessageDuration);
}

void PopupManager::OnCreate() {
  // This override hides the base version, so it has to be called by hand.
  Singleton::OnCreate();
  Object().KeepAcrossScenes();
}

Ref<Popup> PopupManager::Open(const std::string& name, SceneObject* startPos) {
  const Ref<Popup> popup =
      popupPooler.Get(name, transformTopPopups.Contains(name) ? popupTransformTop : popupTransform);
  SceneObject& object = popup->Object();
  // Clears the place that an earlier use or hide left on the pooled object.
  object.SetLocalPosition({});
  object.SetActive(true);
  object.SetAsLastSibling();
  // In the stack before its `Open` runs, so code called from there already finds it on top.
  currentPopups.insert(currentPopups.begin(), popup);
  // Turns the world position of `startPos` into the manager's local space; without one the popup
  // starts from the origin.
  popup->Open(startPos ? Object().ToWorld().Undo(startPos->Position()) : Vec2{});
  ActiveEvent();
  return popup;
}

bool PopupManager::ClosePopup() {
  if (!HasPopup()) return false;
  currentPopups.front()->Close();
  return true;
}

void PopupManager::CloseComplete(Popup* popup) {
  // Pools the popup only if it was still in the stack, so a repeated completion cannot put it in
  // the pool twice.
  if (currentPopups.Remove(popup)) Pool(*popup);
  if (HasPopup()) {
    const Ref<Popup> top = currentPopups.front();
    top->SetActive(true);
    // The hospital's data may have changed while another popup covered it, so it is refreshed when
    // it is on top again.
    if (const auto hospital = top.As<PopupBuildingHospital>()) hospital->UpdateData();
  }
  ActiveEvent();
  SetDefaultDepth();
}

void PopupManager::CloseAll() {
  // The stack is emptied first: pooling switches popups off, and whatever reacts to that already
  // finds no popup open.
  for (const Ref<Popup>& popup : std::exchange(currentPopups, {})) Pool(*popup);
  ActiveEvent();
}

void PopupManager::Pool(Popup& popup) {
  popup.StopMoving();
  // Stays set in the pool, so that a late `Close` counts as a repeat and returns because the popup
  // is not in the stack.
  popup.SetClosing(true);
  popup.SetActive(false);
  popupPooler.Put(&popup);
}

// An empty stack gives false, since `all_of` holds for an empty range. One closing popup above an
// open one gives true.
bool PopupManager::HasStayingPopup() const { return !std::ranges::all_of(currentPopups, &Popup::IsClosing); }

Ref<Popup> PopupManager::GetCurrentPopup() const {
  Util::Debug("GetCurrentPopup   ", currentPopups.Count());
  return HasPopup() ? currentPopups.front() : nullptr;
}

void PopupManager::UpdateCurrentPopup() {
  if (HasPopup()) currentPopups.front()->UpdatePopup();
}

void PopupManager::UpdateAllPopup() {
  // Over a copy, since a popup may open or close another as it redraws.
  for (const Ref<Popup>& popup : List<Ref<Popup>>(currentPopups)) {
    // An earlier redraw in this loop may have removed the popup from the stack.
    if (currentPopups.Contains(popup)) popup->UpdatePopup();
  }
}

void PopupManager::Message(const std::string& msg, MessageCallback callback) {
  Message(msg, false, std::move(callback));
}

void PopupManager::Message(const std::string& msg, bool showButton, MessageCallback callback) {
  Open<PopupMessage>("message")->SetData(msg, showButton, std::move(callback));
}

void PopupManager::MessageDialogue(const std::string& message) {
  Open<PopupDialogue>("dialogue_bottom")->SetData(message);
}

void PopupManager::SimpleMessage(const std::string& msg, float duration) {
  simpleMessageLabel1->SetActive(true);
  simpleMessageLabel1->text = msg;
  if (simpleMessageLabel2) simpleMessageLabel2->text = msg;
  Start(HideToast(duration));
}

Routine PopupManager::HideToast(float duration) {
  co_await Seconds(duration);
  simpleMessageLabel1->SetActive(false);
}

void PopupManager::Loading() { loadingObject->SetActive(true); }

void PopupManager::CloseLoading() {
  loadingObject->SetActive(false);
  // Worked out from the stack again, so panning stays locked if a popup is open beneath the
  // overlay.
  ActiveEvent();
}

void PopupManager::SetDepth(float depth) {
  if (popupCamera) popupCamera->depth = depth;
}

void PopupManager::RemoveStageSelect() {
  if (const Ref<Popup> popup = popupPooler.GetRemove("stage_select")) popup->Object().Destroy();
}

void PopupManager::ActiveEvent() {
  // Looked up on each call, because this manager outlives the scenes and the main camera may be
  // another one by now.
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  if (const auto camPan = camera->GetComponent<CameraPanZoom>()) camPan->SetEnabled(!HasPopup());
}

}  // namespace vosk
