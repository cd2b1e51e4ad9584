/*
 * Offers a building's own action and its upgrade from a marker placed on that building. SetData
 * ties the marker to one building and must run before a click, because the click methods read that
 * building's records without a check. A click closes the marker first, which in the town also
 * refreshes the buildings, and then opens a screen, changes production or shows a message.
 */
#include "game/town/BuildingUpgradeIndicator.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/PopupBuilding.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"
#include "game/town/TownManager.h"

namespace vosk {

using Building::State;
using Building::Type;

COMPONENT(BuildingUpgradeIndicator, Indicator) {
  SETTINGS(buildingButtonText, buildingButtonImage);
  HANDLERS(ClickBuilding, ClickUpgrade);
}

void BuildingUpgradeIndicator::SetData(std::shared_ptr<Building::Data> data) {
  buildingData = std::move(data);
  SetTarget(&buildingData->obj->Object(), Camera::Main());
  UpdateTexts();
  buildingButtonImage->sprite = BuildingManager::Instance().indicatorSprite.ValueOr(buildingData->modelData->type);
}

void BuildingUpgradeIndicator::UpdateTexts() {
  // Covers a text refresh that comes before SetData.
  if (!buildingData) return;
  const bool producing = buildingData->ProducesResources() && buildingData->currentData->state == State::PRODUCING;
  buildingButtonText->text = producing ? TextManager::Get("stop_producing")
                                       : BuildingManager::Instance().GetIndicatorName(buildingData->modelData->type);
}

void BuildingUpgradeIndicator::ClickBuilding() {
  // Held separately, so that the action below keeps its building whatever closing and the refresh
  // do to the marker.
  const auto building = buildingData;
  Close();
  if (!building->ProducesResources()) {
    building->obj->OpenPopup();
  } else if (building->currentData->state == State::PRODUCING) {
    GameManager::Instance().RemoveProduce(*building);
  } else {
    GameManager::Instance().Produce(*building);
  }
}

void BuildingUpgradeIndicator::ClickUpgrade() {
  Close();
  if (HasLevelAbove()) {
    PopupManager::Instance().Open<PopupBuilding>("building")->SetData(buildingData);
  } else {
    PopupManager::Instance().MessageDialogue(TextManager::Get("need_update"));
  }
}

void BuildingUpgradeIndicator::Close() {
  Indicator::Close();
  if (GameManager::Instance().CurrentScene() == GameManager::Scene::TOWN) BuildingManager::Instance().UpdateBuildings();
}

bool BuildingUpgradeIndicator::HasLevelAbove() const {
  // Without a next record there is nothing to upgrade to, and ClickUpgrade shows a message instead
  // of the upgrade screen.
  return buildingData->currentLevelData && buildingData->nextLevelData;
}

bool BuildingUpgradeIndicator::CheckUpgradeAvailable() const {
  if (!HasLevelAbove()) return false;
  const BuildingManager& buildings = BuildingManager::Instance();
  return buildingData->modelData->type == Type::HQ ? buildings.HqUpgradeAvialable()
                                                   : buildings.UpgradeAvailable(buildingData->currentData->level);
}

void BuildingUpgradeIndicator::UpgradeFail() {
  const BuildingManager& buildings = BuildingManager::Instance();
  // The HQ is held back by some other building, and the others by the HQ, which matches the two
  // tests in CheckUpgradeAvailable.
  const auto blocker =
      buildingData->modelData->type == Type::HQ ? buildings.GetNeedUpgradeBuilding() : buildings.GetData(Type::HQ);
  if (!blocker || !blocker->obj) return;
  blocker->obj->ClickEvent();
  TownManager::Instance().SetTargetCamera(&blocker->obj->Object());
}

}  // namespace vosk
