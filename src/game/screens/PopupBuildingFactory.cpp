/*
 * Researches mechanic families and sells owned items. SetData sorts the families, selects the
 * first and calls UpdatePopup, which redraws the selected family's details and the list for
 * selling. Selecting another family only replaces currentObstacleData and redraws the details.
 * NextResearch decides what the button stands for, and the state text, the costs, the cover and
 * the final order all follow from it.
 */
#include "game/screens/PopupBuildingFactory.h"

#include <algorithm>
#include <tuple>

#include "engine/content/Describe.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/battle/DeployObstacleList.h"
#include "game/battle/ObstacleManager.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/ResourceListItem.h"
#include "game/rules/GameManager.h"
#include "game/screens/MechanicObjectList.h"
#include "game/town/BuildingManager.h"

namespace vosk {

COMPONENT(PopupBuildingFactory, BuildingScreen) {
  SETTINGS(mechanicList, currentSelectItem, currentSelectAtk, currentSelectHp, currentSelectState, obstacleResourceObj,
           woodResourceItem, ironResourceItem, foodResourceItem, workerResourceItem, produceTimeText, buttonText,
           disableProducingObj, mechanicSellList, currentHasObjstacleText);
  HANDLERS(ClickProduce);
}

namespace {

bool IsResearched(const ObstacleModelData& model) { return ObstacleManager::Instance().IsCompleteResearch(model); }

// What is new comes first, then what is known, then what is locked, in the order in which it unlocks.
std::tuple<bool, int, int> Rank(const ObstacleModelData& model) {
  // Tuples compare from left to right and false sorts before true. An open, unresearched model
  // with id 7 gives {false, 0, 7} and precedes a researched one with id 2, {false, 1, 2}; a locked
  // one starts with true and follows both.
  if (IsLockedInFactory(model)) return {true, model.unlockLevel, model.id};
  return {false, IsResearched(model), model.id};
}

std::string NeedFactoryText(const ObstacleModelData& model) {
  return TextManager::Format("require_factory_level", model.unlockLevel);
}

}  // namespace

void PopupBuildingFactory::SetData(std::shared_ptr<Building::Data> data) {
  ShowBuilding(data, data->currentData->EffectiveLevel());
  List<ObstacleManager::Model> families = ObstacleManager::Instance().GetFactoryList();
  std::sort(families.begin(), families.end(), [](const auto& a, const auto& b) { return Rank(*a) < Rank(*b); });
  mechanicList->UpdateList(families);
  mechanicList->SetEvent(Bind(this, &PopupBuildingFactory::SelectObstacle));
  mechanicList->Focus(0);
  mechanicList->GetComponent<ScrollView>()->SetHorizontalPosition(0);
  // Selected by hand to match the row focused above. It relies on the sort being done and on at
  // least one family being there.
  currentObstacleData = families.front();
  UpdatePopup();
  // The upgrade is judged by the stored level, the same one that IsLockedInFactory compares, while
  // ShowBuilding was given the effective level.
  AllowUpgrade(BuildingManager::Instance().UpgradeAvailable(data->currentData->level));
}

// Going through SetData also puts the selection back to the first family and the scroll to its
// start.
void PopupBuildingFactory::UpdateData() { SetData(BuildingManager::Instance().GetData(Building::Type::FACTORY)); }

void PopupBuildingFactory::UpdatePopup() {
  if (!currentObstacleData) return;
  SetObstacleData();
  const SharedList<ObstacleCurrentData>& owned = GameManager::Instance().GetCurrentObstacleDatas();
  mechanicSellList->UpdateList(owned);
  mechanicSellList->SetEvent(Bind(this, &PopupBuildingFactory::SellMechanic));
  currentHasObjstacleText->text = Util::Format("{0}({1}/{2})", TextManager::Get("has_amount"), owned.Count(),
                                               BuildingManager::Instance().MaxMechanic());
}

void PopupBuildingFactory::SetObstacleData() {
  const ObstacleModelData& model = *currentObstacleData;
  currentSelectItem->SetData(currentObstacleData);
  currentSelectAtk->text = std::to_string(model.damage);
  currentSelectHp->text = std::to_string(model.hp);
  currentSelectState->text = StateText();
  const auto next = NextResearch();
  // The pointers are compared: if the next research is the selected record itself, its first level
  // is still to be researched. A different record means a level-up. After the last level null also
  // gives the level-up label, but the cover is then active.
  buttonText->text = TextManager::Get(next == currentObstacleData ? "research" : "level_up");
  disableProducingObj->SetActive(!ResearchRefusal().empty());
  obstacleResourceObj->SetActive(next != nullptr);
  if (next) ShowCosts(*next);
}

void PopupBuildingFactory::SelectObstacle(std::shared_ptr<ObstacleModelData> model) {
  currentObstacleData = std::move(model);
  SetObstacleData();
}

void PopupBuildingFactory::ClickProduce() {
  // Production goes on behind the screen, so the holdings may have changed since it was drawn.
  SetObstacleData();
  // After the last level ResearchRefusal gives a text, so the cover is active and the click ends
  // here. That is why the result of NextResearch can be dereferenced below without a test.
  if (disableProducingObj->ActiveSelf()) return PopupManager::Instance().MessageDialogue(ResearchRefusal());
  BuildingManager::Instance().StartProduceObstacle(*buildingData, *NextResearch());
  Close();
}

void PopupBuildingFactory::SellMechanic(std::shared_ptr<ObstacleCurrentData> item) {
  ObstacleManager::Instance().SellMechanicItem(std::move(item));
  // A sale changes the owned list and its count, so redrawing the details alone would not be
  // enough.
  UpdatePopup();
}

std::shared_ptr<ObstacleModelData> PopupBuildingFactory::NextResearch() const {
  // A locked model counts as its own next research, so the screen can still show its costs and the
  // factory level it needs.
  if (IsLockedInFactory(*currentObstacleData)) return currentObstacleData;
  return ObstacleManager::Instance().GetNextResearchData(currentObstacleData);
}

std::string PopupBuildingFactory::StateText() const {
  const auto next = NextResearch();
  if (!next) return TextManager::Get("max_level");
  const bool isFirst = next == currentObstacleData;
  // The level that a level-up waits for is said by the tap alone.
  if (IsLockedInFactory(*next)) return isFirst ? NeedFactoryText(*next) : "";
  return TextManager::Get(isFirst ? "possible_research" : "possible_levelup");
}

std::string PopupBuildingFactory::ResearchRefusal() const {
  using enum Resource::Type;
  const auto next = NextResearch();
  if (!next) return TextManager::Get("max_level");
  // The first reason found is the only one given. A model that waits for a factory level says so
  // even if wood is short as well.
  if (IsLockedInFactory(*next)) return NeedFactoryText(*next);
  return ShortfallText({{WOOD, next->resourceWood},
                        {IRON, next->resourceIron},
                        {FOOD, next->resourceFood},
                        {WORKER, next->productCharacter}});
}

// The model here is the next one to research, not always the selected one: with level 2 selected,
// the costs can be those of level 3 beside the damage and health of level 2.
void PopupBuildingFactory::ShowCosts(const ObstacleModelData& model) {
  using enum Resource::Type;
  woodResourceItem->SetData(WOOD, model.resourceWood);
  ironResourceItem->SetData(IRON, model.resourceIron);
  foodResourceItem->SetData(FOOD, model.resourceFood);
  workerResourceItem->SetData(WORKER, model.productCharacter);
  produceTimeText->text = Util::GetTimeHourString(model.produceTime);
}

}  // namespace vosk
