// The shop: the day's three lists of offers and the two rewarded videos, in one scroll view. It keeps nothing of its
// own: every drawing comes from the record and the clock.
#pragma once

#include <string>

#include "game/foundation/Records.h"
#include "game/presentation/Popup.h"

namespace vosk {

class Scrollbar;
class ShopItemList;
class Text;

class PopupShop : public Popup {
 public:
  enum class Tab { DEFAULT, REPAIR, ADVERTISE, RESOURCE, COIN };

  struct TabPos {
    Tab tab = Tab::DEFAULT;
    float pos = 0;  // the scroll bar's value that shows the section
  };

  Ref<ShopItemList> itemList;
  Ref<Text> refreshCostText;
  Ref<SceneObject> refreshButton;
  Ref<Text> refreshDescriptionText;
  Ref<ShopItemList> itemList_repair;
  Ref<Text> refreshCostText_repair;
  Ref<SceneObject> refreshButton_repair;
  Ref<Text> refreshDescriptionText_repair;
  Ref<ShopItemList> itemList_resource;
  Ref<Text> refreshCostText_resource;
  Ref<SceneObject> refreshButton_resource;
  Ref<Text> refreshDescriptionText_resource;
  Ref<Text> refreshDescriptionText_boost;
  Ref<Scrollbar> scrollbar;
  List<TabPos> tabPos;

  Ref<Text> advertiseDescText;
  Ref<Text> advertiseRewardBoosting;
  Ref<Text> advertiseRewardBoostingRateText;
  Ref<Text> advertiseButtonText;
  Ref<SceneObject> advertiseButtonDisable;
  Ref<Text> coinAdvertiseDescText;
  Ref<Text> advertiseRewardCoin;
  Ref<Text> advertiseButtonTextCoin;
  Ref<SceneObject> advertiseButtonDisableCoin;

  void Open(Vec2 position) override;
  void UpdatePopup() override;
  // Scrolls to that section.
  void SetTab(Tab tab);

  void ClickBuyItem(const ShopItemData& data);
  void RefreshItemList();
  void RefreshRepairItemList();
  void RefreshResourceItemList();
  void ClickViewAdvertise();
  void ClickViewAdvertiseCoin();

 private:
  static int GetRemainTimeNextDay();

  void Stock(ShopItemList& list, const List<ShopItemData>& offers);
  // Does the deed and redraws, if the player says yes.
  void Ask(const std::string& question, Action deed);
  void UpdateAdvertise();
  // True while either video has to be waited for.
  bool ShowVideos();
  Routine CheckRemainRefreshTime();
  Routine CheckAdvertiseRemain();

  std::string shownDay;
  RoutineHandle refreshCountdown;
  RoutineHandle videoCountdown;
};

}  // namespace vosk
