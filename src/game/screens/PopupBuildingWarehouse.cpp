/*
 * Shows the stock, sells items and crafts one item from three. A tap on an empty slot remembers
 * that slot and opens the picker, and SelectItem then moves the chosen item from the stock into
 * it. ClickCraft trades the three slots for a result held in currentCraftItem, which
 * CheckBoxAniComplete hands over when the animation ends. ResetBox and ResetCraftItem give back
 * whatever is still held, and closing, disabling, pausing and quitting all go through them.
 */
#include "game/screens/PopupBuildingWarehouse.h"

#include <algorithm>

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/DeployObstacleList.h"
#include "game/battle/ObstacleManager.h"
#include "game/foundation/Names.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/rules/GameManager.h"
#include "game/screens/CharacterItemIndicator.h"
#include "game/screens/WarehouseResourceList.h"
#include "game/town/BuildingManager.h"

namespace vosk {

COMPONENT(PopupBuildingWarehouse, BuildingScreen) {
  SETTINGS(topResources, topResourceList, repairTitleText, remainSellCostText, sellItemList, mechanicList,
           currentMechanicText, craftItem1, craftItem2, craftItem3, disableCraft, craftReasonText, craftPriceObj,
           craftCostText, craftBoxAni, craftItemImage, craftItemShowDuration);
  HANDLERS(ClickCraft);
}

namespace {

// An empty item adds nothing, so callers can pass on a slot or the box without testing it first.
void AddToStock(const OptionalItem& item) {
  if (item) GameManager::Instance().ChargeCharacterItem(item->type, item->level, 1);
}

}  // namespace

void PopupBuildingWarehouse::OnCreate() {
  sellItemList->SetEvent(Bind(this, &PopupBuildingWarehouse::SellItem));
  mechanicList->SetEvent(Bind(this, &PopupBuildingWarehouse::SellMechanic));
  // The list event carries only item data, so each handler captures its own slot to know which of
  // the three was tapped.
  for (ItemCraftListItem* slot : Slots())
    slot->SetEvent(Bind(this, [this, slot](const auto&) { ClickCraftItem(*slot); }));
}

void PopupBuildingWarehouse::OnPause(bool paused) {
  // A paused game may be ended without another word.
  if (paused) ReturnItems();
  UpdatePopup();
}

void PopupBuildingWarehouse::Open(Vec2 position) {
  Popup::Open(position);
  const BuildingManager& buildings = BuildingManager::Instance();
  const auto data = buildings.GetData(Building::Type::WAREHOUSE);
  const int level = data->currentData->EffectiveLevel();
  ShowBuilding(data, level);
  repairTitleText->text = GetRepairTitle();
  // Comes before the redraw, since shutting the box can still add an item to the stock that
  // UpdatePopup lists.
  ResetBox();
  UpdatePopup();
  AllowUpgrade(buildings.UpgradeAvailable(level));
}

void PopupBuildingWarehouse::UpdatePopup() {
  const GameManager& game = GameManager::Instance();
  remainSellCostText->text = Util::GroupDigits(game.GetRemainSellCost());
  sellItemList->UpdateList(HeldCharacterItems(CharacterItemType::NONE));
  UpdateCraftButton();
  const SharedList<ObstacleCurrentData>& owned = game.GetCurrentObstacleDatas();
  mechanicList->UpdateList(owned);
  currentMechanicText->text = Util::Format("{0} / {1}", owned.Count(), BuildingManager::Instance().MaxMechanic());
  UpdateResourceUI(game.GetPlayerData());
}

void PopupBuildingWarehouse::Close() {
  Popup::Close();
  ReturnItems();
}

void PopupBuildingWarehouse::SellItem(const OptionalItem& item) {
  const int price = GameManager::Instance().GetItemSellCost(item->level);
  const std::string question = TextManager::Format("sell_character_item", CharacterItemName(*item), price);
  // The item is captured by value because the answer comes after this method has returned. It must
  // not be empty, as its level and name are read for the question.
  PopupManager::Instance().Message(question, true, Bind(this, [this, item](bool yes) {
                                     if (!yes) return;
                                     GameManager::Instance().SellItem(*item);
                                     UpdatePopup();
                                   }));
}

void PopupBuildingWarehouse::SellMechanic(std::shared_ptr<ObstacleCurrentData> item) {
  ObstacleManager::Instance().SellMechanicItem(std::move(item));
  UpdatePopup();
}

void PopupBuildingWarehouse::ClickCraftItem(ItemCraftListItem& slot) {
  Util::Debug("ClickCraftItem", slot.Object().Name(), "//", slot.GetData().value_or(CharacterItemData{}).type);
  if (slot.GetData()) {
    ResetCraftItem(slot);
    UpdatePopup();
  } else {
    // Kept until SelectItem takes it; a tap on another empty slot replaces it.
    currentSelectCraft = &slot;
    CharacterItemIndicator::OpenAt(slot.Object(), CharacterItemType::NONE);
  }
}

void PopupBuildingWarehouse::SelectItem(const CharacterItemData& item) {
  // Taking the slot out of the member lets one tap accept one choice only. The slot is tested
  // before UseCharacterItem, so nothing leaves the stock without a place to go.
  const Ref<ItemCraftListItem> slot = std::exchange(currentSelectCraft, {});
  if (slot && GameManager::Instance().UseCharacterItem(item.type, item.level)) slot->SetData(item);
  UpdatePopup();
}

void PopupBuildingWarehouse::ClickCraft() {
  // The cover is off only when all three slots are filled, and the dereferences below depend on
  // that.
  if (disableCraft->ActiveSelf()) return;
  const OptionalItem result =
      GameManager::Instance().CraftItem(*craftItem1->GetData(), *craftItem2->GetData(), *craftItem3->GetData());
  // Without a result the items stay in their slots.
  if (!result) return;
  // Clears the slots directly, not through ResetCraftItem, which would put the used items back
  // into the stock.
  for (ItemCraftListItem* slot : Slots()) slot->SetData({});
  // Must come before the new result is stored. It hands over an earlier result whose box is still
  // opening; one step later it would hand over the new one before its animation had played.
  ResetBox();
  currentCraftItem = result;
  craftBoxAni->Play();
  box = Start(CheckBoxAniComplete());
  UpdatePopup();
}

// In two lines that break between names, since a break at a space would part "First-Aid" from its "Kit".
std::string PopupBuildingWarehouse::GetRepairTitle() const {
  std::string title = "(";
  // The booster's name follows the resources, so the split counts one name more. Four resources
  // make five names, 3 on the first line and 2 on the second; three resources make 2 and 2.
  const int firstLine = (topResources.Count() + 2) / 2;
  for (int i = 0; i < topResources.Count(); ++i)
    title += ResourceName(topResources[i]) + (i + 1 == firstLine ? "/\n" : "/");
  return title + TextManager::Get("building_booster") + ")";
}

void PopupBuildingWarehouse::UpdateCraftButton() {
  // The cost sums the slots filled so far, but the price is shown only once all three are.
  int cost = 0;
  bool full = true;
  for (const ItemCraftListItem* slot : Slots()) {
    const OptionalItem& item = slot->GetData();
    if (item) cost += GameManager::Instance().GetItemCraftCost(item->level);
    full = full && item;
  }
  craftCostText->text = Util::GroupDigits(cost);
  craftPriceObj->SetActive(full);
  disableCraft->SetActive(!full);
  craftReasonText->text = full ? "" : TextManager::Get("warehouse_craft_need");
}

void PopupBuildingWarehouse::UpdateResourceUI(const PlayerData& playerData) {
  using Kind = WarehouseResourceList::Type;
  List<WarehouseResourceData> rows;
  for (const Resource::Type type : topResources) {
    rows.push_back(
        {Kind::RESOURCE, type, playerData.hasResources.ValueOr(type), BuildingManager::Instance().MaxResource(type)});
  }
  for (const auto& [seconds, count] : playerData.hasBuildingBooster) {
    rows.push_back({Kind::BUILDING_BOOSTER, Resource::Type::BUILDING_BOOSTER, count, 0, seconds});
  }
  // The stable sort keeps rows of equal time in the order they were added, so resources that tie
  // stay in the order of topResources.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  topResourceList->UpdateList(rows);
}

Routine PopupBuildingWarehouse::CheckBoxAniComplete() {
  while (craftBoxAni->isPlaying()) co_await EndOfFrame();
  // currentCraftItem still holds a value here, because ResetBox stops this routine before it
  // empties the member.
  craftItemImage->sprite = GameManager::GetCharacterItemSprite(currentCraftItem->type, currentCraftItem->level);
  craftItemImage->SetActive(true);
  // The exchange empties the member as the item is handed over, so the ResetBox at the end, or one
  // that cuts the display short, adds nothing more.
  AddToStock(std::exchange(currentCraftItem, {}));
  UpdatePopup();
  co_await Seconds(craftItemShowDuration);
  ResetBox();
}

void PopupBuildingWarehouse::ResetBox() {
  box.Stop();
  craftBoxAni->Pause();
  craftBoxAni->ResetToBeginning();
  craftItemImage->SetActive(false);
  AddToStock(std::exchange(currentCraftItem, {}));
}

void PopupBuildingWarehouse::ResetCraftItem(ItemCraftListItem& slot) {
  // A copy has to be taken before the slot is cleared, or there would be nothing left to return.
  const OptionalItem item = slot.GetData();
  slot.SetData({});
  AddToStock(item);
}

// Can run more than once as the screen goes away. The first pass empties the box and the slots, so
// a later one finds nothing to add.
void PopupBuildingWarehouse::ReturnItems() {
  ResetBox();
  for (ItemCraftListItem* slot : Slots()) ResetCraftItem(*slot);
}

}  // namespace vosk
