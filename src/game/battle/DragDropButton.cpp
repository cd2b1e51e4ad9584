/*
 * Starts the drag of a kit and moves its icon. The press hands the drag to DragDropManager, which
 * finds the target and spends the kit; the button itself only follows the pointer each frame until
 * no touch is left.
 */
#include "game/battle/DragDropButton.h"

#include "engine/Input.h"
#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "game/battle/DragDropManager.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(DragDropButton, SkillButton) { SETTINGS(resourceType, activeObj, activeObjOffset); }

namespace {

constexpr float kIconLift = 0.7f;  // in icon heights, which keeps it clear of the finger

}  // namespace

void DragDropButton::OnPointerDown(const PointerEvent& event) {
  if (IsCovered() || GameManager::Instance().GetResource(resourceType) <= 0) return;
  if (DragDropManager::Instance().IsDrag()) return;
  Util::Debug(Object().Name(), "  OnPointerDown    ", event.finger, "//", event.position);

  // Only an icon with an Image gets the lift, which replaces the offset from the settings: one
  // that is 100 high sits 70 above the finger.
  if (activeObj->GetComponent<Image>()) activeObjOffset = {0, kIconLift * activeObj->Size().y};
  activeObj->SetActive(true);
  startDrag = true;
  DragDropManager::Instance().StartDragResource(*this, resourceType);
}

void DragDropButton::OnFrame() {
  if (!startDrag) return;
  if (Input::Get().Touches().empty()) {
    EndDrag();
    return;
  }
  const Vec2 finger = GameManager::Instance().ScreenToCanvas(Input::Get().PointerPosition());
  activeObj->SetPosition((finger + activeObjOffset) * Object().Root().LocalScale());
}

void DragDropButton::OnDisable() {
  SkillButton::OnDisable();
  EndDrag();
}

void DragDropButton::EndDrag() {
  startDrag = false;
  activeObj->SetActive(false);
}

}  // namespace vosk
