// The warehouse's screen: the stock, selling equipment and mechanic items, and crafting one item from three.
// An item in a crafting slot has left the stock, and a crafted one joins it only when its box opens; whatever the
// screen holds in this way goes to the stock, once, however the screen goes away.
#pragma once

#include <array>

#include "game/screens/BuildingScreen.h"
#include "game/screens/CharacterItemList.h"

namespace vosk {

class DeployObstacleList;
class UI2DSpriteAnimation;
class WarehouseResourceList;
struct ObstacleCurrentData;
struct PlayerData;

class PopupBuildingWarehouse : public BuildingScreen {
 public:
  List<Resource::Type> topResources;
  Ref<WarehouseResourceList> topResourceList;
  Ref<Text> repairTitleText;  // names the stock's rows
  Ref<Text> remainSellCostText;
  Ref<CharacterItemList> sellItemList;
  Ref<DeployObstacleList> mechanicList;
  Ref<Text> currentMechanicText;
  Ref<ItemCraftListItem> craftItem1;
  Ref<ItemCraftListItem> craftItem2;
  Ref<ItemCraftListItem> craftItem3;
  Ref<SceneObject> disableCraft;
  Ref<Text> craftReasonText;  // on the cover, where the price is until all three slots are filled
  Ref<SceneObject> craftPriceObj;
  Ref<Text> craftCostText;
  Ref<UI2DSpriteAnimation> craftBoxAni;
  Ref<Image> craftItemImage;
  float craftItemShowDuration = 2;

  void Open(Vec2 position) override;
  void UpdatePopup() override;
  void Close() override;

  void SellItem(const OptionalItem& item);
  void SellMechanic(std::shared_ptr<ObstacleCurrentData> item);
  // A filled slot gives its item back, an empty one opens the picker.
  void ClickCraftItem(ItemCraftListItem& slot);
  // The picker's choice.
  void SelectItem(const CharacterItemData& item);
  void ClickCraft();

 private:
  void OnCreate() override;
  void OnDisable() override { ReturnItems(); }
  void OnPause(bool paused) override;
  void OnQuit() override { ReturnItems(); }

  std::array<ItemCraftListItem*, 3> Slots() const { return {craftItem1, craftItem2, craftItem3}; }
  std::string GetRepairTitle() const;
  void UpdateCraftButton();
  void UpdateResourceUI(const PlayerData& playerData);
  Routine CheckBoxAniComplete();
  // Hands over what is still in the box, and shuts it.
  void ResetBox();
  void ResetCraftItem(ItemCraftListItem& slot);
  void ReturnItems();

  Ref<ItemCraftListItem> currentSelectCraft;  // waits for the picker
  OptionalItem currentCraftItem;              // not yet handed over
  RoutineHandle box;
};

}  // namespace vosk
