/*
 * Shows what the next level of a building costs and gives the order for it. SetData stores the
 * record and UpdatePopup redraws everything from it, while choosing workers refreshes the cover
 * alone. The cover, buildDisable, is the verdict that ClickBuild reads after a fresh redraw:
 * without it the order starts and the screen closes, with it a dialogue names the shortfall and
 * its answer runs LeadOn.
 */
#include "game/screens/PopupBuilding.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupDialogue.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/ResourceListItem.h"
#include "game/rules/GameManager.h"
#include "game/screens/BuildingScreen.h"
#include "game/screens/CharacterSelectList.h"
#include "game/screens/PopupShop.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"
#include "game/town/TownManager.h"

namespace vosk {

COMPONENT(PopupBuilding, Popup) {
  SETTINGS(buildingImage, titleText, descText, costObj, buildingTimeText, woodResource, ironResource, foodResource,
           plasmaResource, workerResource, buildingResource, buildDisable, characterSelectList, characterSelectedList);
  HANDLERS(ClickBuild);
}

namespace {

// A building takes no taps while a popup is still on its way out.
Routine TapOnceUncovered(Ref<BuildingObject> building) {
  // The wait ends when no popup is left, or when the current one is not closing; the tap then goes
  // out in either case.
  const PopupManager& popups = PopupManager::Instance();
  while (popups.HasPopup() && popups.GetCurrentPopup()->IsClosing()) co_await NextFrame();
  building->ClickEvent();
}

}  // namespace

void PopupBuilding::SetData(std::shared_ptr<Building::Data> data) {
  buildingData = std::move(data);
  UpdatePopup();
}

void PopupBuilding::UpdatePopup() {
  // A redraw that comes before SetData has nothing to show.
  if (!buildingData) return;
  const BuildingManager& buildings = BuildingManager::Instance();
  const Building::Type type = buildingData->modelData->type;
  // A resume makes the working records anew, and an order on the old one would not show.
  buildingData = buildings.GetData(type);
  buildingImage->sprite = buildings.GetBuildingPopupSprite(type);
  titleText->text = Title();
  descText->text = buildings.GetDesc(type);
  ShowCosts();
  UpdateCover();
}

void PopupBuilding::ClickBuild() {
  PopupManager& popups = PopupManager::Instance();
  // This has to come first. At the last level the cover is active too, and the branch below would
  // read a next level that is null.
  if (!buildingData->nextLevelData) return popups.MessageDialogue(TextManager::Get("need_update"));
  // Production goes on behind the screen, so the holdings may have changed since it was drawn.
  UpdatePopup();
  if (buildDisable->ActiveSelf()) {
    // Worked out now and captured by value, so the dialogue's answer follows the shortage it named
    // even if the holdings change while it is open.
    const bool resourceShort = !MissingResources().empty();
    popups.Open<PopupDialogue>("dialogue_bottom")->SetData(Shortfall(), Bind(this, [this, resourceShort] {
                                                             LeadOn(resourceShort);
                                                           }));
    return;
  }
  BuildingManager::Instance().StartBuilding(*buildingData);
  Close();
}

void PopupBuilding::SelectCharacter(std::shared_ptr<CharacterData> survivor) {
  // At the last level there is no worker count to fill up to, so the choice is ignored.
  if (buildingData->nextLevelData) FillSlot(std::move(survivor), buildingData->nextLevelData->buildCharacter);
  UpdateCover();
}

void PopupBuilding::UnSelectCharacter(std::shared_ptr<CharacterData> survivor) {
  EmptySlot(std::move(survivor));
  UpdateCover();
}

std::string PopupBuilding::Title() const {
  const BuildingManager& buildings = BuildingManager::Instance();
  const Building::Type type = buildingData->modelData->type;
  std::string title = buildings.GetName(type);
  // Without a saved record there is no level to name, so the title is the bare name.
  if (!buildingData->currentData) return title;
  const int level = buildingData->currentData->level;
  title += " " + LevelLabel(level);
  // At level 2 the title goes on with an arrow and level 3, provided that level 3 is defined; at
  // the last level it stops after the current one.
  if (buildings.GetLevelData(type, level + 1))
    title += " " + TextManager::Get("arrow_right") + " " + LevelLabel(level + 1);
  return title;
}

void PopupBuilding::ShowCosts() {
  using enum Resource::Type;
  const auto& next = buildingData->nextLevelData;
  costObj->SetActive(next != nullptr);
  buildingTimeText->text = next ? Util::GetTimeHourString(next->buildTime) : "-";
  if (!next) return;
  woodResource->SetData(WOOD, next->resourceWood);
  ironResource->SetData(IRON, next->resourceIron);
  foodResource->SetData(FOOD, next->resourceFood);
  // The plasma cost is shown and checked as `REPAIR_KIT`. MissingResources pairs the costs in the
  // same way, so a change here belongs there as well.
  plasmaResource->SetData(REPAIR_KIT, next->resourcePlasma);
  workerResource->SetData(WORKER, next->buildCharacter);
  buildingResource->SetData(next->requireBuildingType, next->requireBuildingLevel);
}

// The null test must stay on the left, because Shortfall reads the next level without checking it.
void PopupBuilding::UpdateCover() { buildDisable->SetActive(!buildingData->nextLevelData || !Shortfall().empty()); }

std::string PopupBuilding::MissingResources() const {
  using enum Resource::Type;
  const Building::LevelData& next = *buildingData->nextLevelData;
  return ShortfallText({{IRON, next.resourceIron},
                        {WOOD, next.resourceWood},
                        {FOOD, next.resourceFood},
                        {REPAIR_KIT, next.resourcePlasma}});
}

std::string PopupBuilding::Shortfall() const {
  const Building::LevelData& next = *buildingData->nextLevelData;
  std::string text = MissingResources();
  // With 3 workers needed, 2 at rest add this line and 3 do not. Each failed check adds its own
  // text, so the player can be told of several at once.
  if (GameManager::Instance().GetRestWorkerCount() < next.buildCharacter)
    text += "\n" + TextManager::Get("not_enough_worker");
  if (!HasRequiredBuilding()) {
    const std::string name = BuildingManager::Instance().GetName(next.requireBuildingType);
    text += "\n" + TextManager::Format("need_building_level", name, next.requireBuildingLevel);
  }
  return text;
}

bool PopupBuilding::HasRequiredBuilding() const {
  const Building::LevelData& next = *buildingData->nextLevelData;
  return BuildingManager::Instance().IsBuildingLevel(next.requireBuildingType, next.requireBuildingLevel);
}

void PopupBuilding::LeadOn(bool resourceShort) {
  // Missing resources go first: the shop opens even if a required building is lacking too. If
  // workers alone are short, neither branch applies and nothing opens.
  if (resourceShort) return PopupManager::Instance().Open<PopupShop>("Shop")->SetTab(PopupShop::Tab::RESOURCE);
  if (HasRequiredBuilding()) return;
  const Ref<BuildingObject> required =
      BuildingManager::Instance().GetData(buildingData->nextLevelData->requireBuildingType)->obj;
  Close();
  TownManager::Instance().SetTargetCamera(&required->Object());
  // The routine runs on the building, not on this popup, which has just been told to close.
  required->Start(TapOnceUncovered(required));
}

}  // namespace vosk
