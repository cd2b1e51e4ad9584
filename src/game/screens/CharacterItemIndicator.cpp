/*
 * Lets the player pick a piece of equipment, in a marker beside a slot or in a popup, and passes
 * it to the screen that asked. Both fill a list, store the tapped item, and close; the delivery is
 * part of closing, so leaving without a choice delivers nothing. Both also wait for the end of the
 * frame before they fit their border to the list.
 */
#include "game/screens/CharacterItemIndicator.h"

#include "engine/content/Describe.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/PopupBuildingHQ.h"
#include "game/screens/PopupBuildingWarehouse.h"

namespace vosk {

COMPONENT(CharacterItemIndicator, Indicator) {
  SETTINGS(list, borderRT, listRT, borderDefaultHeight, listDefaultHeight);
}
COMPONENT(PopupCharacterItemSelect, Popup) { SETTINGS(list, borderRT, listRT); }

namespace {

// Items of this level are left out when the marker is opened with `NONE`.
constexpr int kBestItemLevel = 3;

// Does nothing unless there is an item and the current popup is of this type. Callers can thus try
// several screens in turn without knowing which one is open.
template <class Screen>
void Deliver(const OptionalItem& item) {
  const Ref<Screen> screen = PopupManager::Instance().GetCurrentPopup().As<Screen>();
  if (item && screen) screen->SelectItem(*item);
}

}  // namespace

void CharacterItemIndicator::OpenAt(SceneObject& slot, CharacterItemType type) {
  const auto picker = Hud().GetIndicator<CharacterItemIndicator>("character_item");
  picker->SetData(type);
  picker->SetTarget(&slot, PopupManager::Instance().popupCamera);
  // Over its screen, but under a message box.
  picker->Object().SetSiblingIndex(PopupManager::Instance().popupTransform->SiblingIndex() + 1);
}

void CharacterItemIndicator::SetData(CharacterItemType type) {
  SetActive(true);
  // Drops a choice left from an earlier use, which the next Close() would otherwise deliver.
  selectItemData.reset();
  List<OptionalItem> items = HeldCharacterItems(type);
  if (type == CharacterItemType::NONE)
    items.RemoveIf([](const OptionalItem& item) { return item->level == kBestItemLevel; });
  list->ShowChoices(std::move(items));
  list->SetEvent(Bind(this, &CharacterItemIndicator::SetItemData));
  Start(FitFrame());
}

void CharacterItemIndicator::Close() {
  Indicator::Close();
  // The choice is taken out before it is delivered, so a further Close(), even one caused by the
  // receiving screen, finds nothing to hand over.
  const OptionalItem item = std::exchange(selectItemData, {});
  Deliver<PopupBuildingHQ>(item);
  Deliver<PopupBuildingWarehouse>(item);
}

void CharacterItemIndicator::OnLateFrame() {
  // The back key closes the screen from under the picker.
  if (targetObj && !targetObj->IsActive()) return Close();
  Indicator::OnLateFrame();
}

void CharacterItemIndicator::SetItemData(const OptionalItem& item) {
  selectItemData = item;
  Close();
}

Routine CharacterItemIndicator::FitFrame() {
  co_await EndOfFrame();
  // The width stays and the height follows the list. With default heights of 240 for the border
  // and 200 for the list, a list of 300 gives a border of 340, and a marker size of 680.
  const Vec2 frame{borderRT->Size().x, listRT->Size().y - listDefaultHeight + borderDefaultHeight};
  borderRT->SetSize(frame);
  // The frame hangs from the marker's middle.
  size = {frame.x, 2 * frame.y};
  CalculatePosition();
}

void PopupCharacterItemSelect::SetData(CharacterItemType type) {
  selectItemData.reset();
  list->ShowChoices(HeldCharacterItems(type));
  list->SetEvent(Bind(this, &PopupCharacterItemSelect::SetItemData));
  Start(FitFrame());
}

void PopupCharacterItemSelect::SetItemData(const OptionalItem& item) {
  // Only stored here; the delivery waits for CloseComplete().
  selectItemData = item;
  Close();
}

// Deliver() looks at the current popup, so the base must finish closing this one first. Unlike the
// marker, this picker serves only the headquarters' screen.
void PopupCharacterItemSelect::CloseComplete() {
  Popup::CloseComplete();
  Deliver<PopupBuildingHQ>(std::exchange(selectItemData, {}));
}

Routine PopupCharacterItemSelect::FitFrame() {
  co_await EndOfFrame();
  borderRT->SetSize(listRT->Size());
}

}  // namespace vosk
