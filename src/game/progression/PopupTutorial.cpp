/*
 * Stops game time, frames one control per page and starts time again on closing. The message calls
 * Next when it is done, and ShowPage closes the popup once the pages run out. Frame also runs on
 * every late frame to follow a moving control.
 */
#include "game/progression/PopupTutorial.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/MessageTooltip.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(PopupTutorial, Popup) { SETTINGS(focusImage, coverImage, message, messageOffset); }

void PopupTutorial::SetData(const List<Data>& pages) {
  Time::SetScale(0);
  datas = pages;
  currentIdx = 0;
  ShowPage();
}

void PopupTutorial::Next() {
  ++currentIdx;
  ShowPage();
}

void PopupTutorial::Close() {
  const bool again = IsClosing();
  Popup::Close();
  if (again) return;
  Time::SetScale(1);
  Hud().UpdateGameSpeedUI();
}

void PopupTutorial::ShowPage() {
  // An empty list ends here too, so the time stopped by SetData runs again.
  if (!datas.HasIndex(currentIdx)) return Close();
  target = SceneObject::Find(datas[currentIdx].targetTransform);
  Frame();
  message->SetData(TextManager::Get(datas[currentIdx].message), Bind(this, &PopupTutorial::Next));
}

void PopupTutorial::Frame() {
  SceneObject& frame = focusImage->Object();
  // Without a target the frame stays where it was, and the cover and message are still placed.
  if (target) {
    frame.SetPosition(target->Position());
    frame.SetSize(target->Size());
  }
  coverImage->Object().SetSize(GameManager::Instance().CurrentScreen());
  coverImage->SetPosition(frame.Parent()->Position());
  message->Object().SetLocalPosition(frame.LocalPosition() + messageOffset);
}

}  // namespace vosk
