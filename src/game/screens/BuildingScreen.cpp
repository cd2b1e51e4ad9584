/*
 * Gives the building screens their shared title, their upgrade button with its cover, and the
 * texts that explain a refusal. A derived screen calls ShowBuilding() first, which stores the
 * building that the other methods dereference, and then AllowUpgrade() with its own verdict. The
 * cover's state then decides what a tap does: a message with the reason, or the upgrade popup in
 * place of this screen.
 */
#include "game/screens/BuildingScreen.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"
#include "game/foundation/Names.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/PopupBuilding.h"
#include "game/town/BuildingManager.h"

namespace vosk {

COMPONENT(BuildingScreen, Popup) {
  SETTINGS(titleText, descText, upgradeDisable, upgradeReasonText);
  HANDLERS(ClickUpgrade);
}

std::string LevelLabel(int level) { return "Lv." + std::to_string(level); }

// Asks for one level above the effective one: with headquarters that count as level 3, the text
// names 4.
std::string NeedHigherHqText() {
  const int level = BuildingManager::Instance().GetData(Building::Type::HQ)->currentData->EffectiveLevel();
  return TextManager::Format("not_enough_hq_level", level + 1);
}

std::string ShortfallText(std::initializer_list<ResourcePrice> prices) {
  std::string text;
  for (const ResourcePrice& price : prices) {
    // Prices of zero or less count as met, so a caller may pass them without filtering.
    if (price.amount <= 0 || GameManager::Instance().GetResource(price.type) >= price.amount) continue;
    if (&price != prices.begin()) text += '\n';
    text += price.type == Resource::Type::WORKER ? TextManager::Get("not_enough_worker")
                                                 : TextManager::Format("not_enough_resource", ResourceName(price.type));
  }
  return text;
}

void BuildingScreen::ClickUpgrade() {
  PopupManager& popups = PopupManager::Instance();
  // The cover decides, but the reason is worked out afresh at the tap, so it can differ from the
  // text shown on the cover.
  if (upgradeDisable->ActiveSelf()) return popups.MessageDialogue(UpgradeRefusal());
  popups.Open<PopupBuilding>("building")->SetData(buildingData);
  Close();
}

void BuildingScreen::ShowBuilding(std::shared_ptr<Building::Data> data, int level) {
  buildingData = std::move(data);
  const BuildingManager& buildings = BuildingManager::Instance();
  // Read from the member, because `data` has been moved from and is empty by now.
  const Building::Type type = buildingData->modelData->type;
  titleText->text = buildings.GetName(type) + " " + LevelLabel(level);
  if (descText) descText->text = buildings.GetDesc(type);
}

void BuildingScreen::AllowUpgrade(bool allowed) {
  upgradeDisable->SetActive(!allowed || !buildingData->nextLevelData || IsUpgrading());
  // Reads the cover that was set just above, so the order of these two lines matters.
  upgradeReasonText->text = upgradeDisable->ActiveSelf() ? UpgradeRefusal() : "";
}

bool BuildingScreen::IsUpgrading() const { return buildingData->currentData->state == Building::State::BUILDING; }

// The reasons are tried in a fixed order: a running upgrade, then the lack of a next level, and
// only then the derived screen's condition. UpgradeCondition() can therefore assume that a next
// level exists.
std::string BuildingScreen::UpgradeRefusal() const {
  // A second order would pay for the same level again and start its clock over.
  if (IsUpgrading()) return TextManager::Get("already_upgrading");
  if (!buildingData->nextLevelData) return TextManager::Get("need_update");
  return UpgradeCondition();
}

}  // namespace vosk
