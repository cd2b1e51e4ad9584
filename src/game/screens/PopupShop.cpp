/*
 * Draws the shop's three lists and two video offers, and carries out purchases and refreshes once
 * the player agrees. UpdatePopup redraws everything from GameManager; Ask calls it after each
 * deed, and a routine calls it when the day changes. That routine ticks each second from Open
 * onwards to show the time left until midnight. A second one redraws the video offers, but runs
 * only while one of them has to be waited for.
 */
#include "game/screens/PopupShop.h"

#include "engine/content/Describe.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/ShopItem.h"
#include "game/services/AdvertiseManager.h"
#include "game/services/FBANManager.h"

namespace vosk {
namespace {

// A cost below 0 means that the day's refreshes are used up, which does not stop a developer.
void ShowRefresh(SceneObject& button, Text& label, int cost, const std::string& costText) {
  // A cost of 50 shows the button with its coin, and 0 shows it without. At -1 the button is
  // hidden, or reads "test" without a coin in test mode.
  button.SetActive(cost >= 0 || GameManager::Instance().TESTMODE);
  label.text = cost >= 0 ? costText : "test";
  if (const Ref<SceneObject> coin = button.FindChild("face/coin")) coin->SetActive(cost > 0);
}

std::string RefreshQuestion(const std::string& key, int cost, int refreshesLeft = 0) {
  // A cost of 0 or less asks the free question, which takes neither the cost nor the count. That
  // includes a developer's refresh below 0.
  return cost > 0 ? TextManager::Format(key, cost, refreshesLeft) : TextManager::Get("ask_shop_list_refresh_free");
}

void ShowVideoButton(Text& label, SceneObject& cover, int wait) {
  label.text = wait > 0 ? Util::GetTimeHourString(wait) : TextManager::Get("view_advertise");
  // The cover does more than dim the button: the click handlers look at it to tell whether a video
  // may be started.
  cover.SetActive(wait > 0);
}

}  // namespace

RECORD(PopupShop::TabPos) { SETTINGS(tab, pos); }
COMPONENT(PopupShop, Popup) {
  SETTINGS(itemList, refreshCostText, refreshButton, refreshDescriptionText);
  SETTINGS(itemList_repair, refreshCostText_repair, refreshButton_repair, refreshDescriptionText_repair);
  SETTINGS(itemList_resource, refreshCostText_resource, refreshButton_resource, refreshDescriptionText_resource);
  SETTINGS(refreshDescriptionText_boost, scrollbar, tabPos);
  SETTINGS(advertiseDescText, advertiseRewardBoosting, advertiseRewardBoostingRateText, advertiseButtonText,
           advertiseButtonDisable);
  SETTINGS(coinAdvertiseDescText, advertiseRewardCoin, advertiseButtonTextCoin, advertiseButtonDisableCoin);
  HANDLERS(RefreshItemList, RefreshRepairItemList, RefreshResourceItemList, ClickViewAdvertise, ClickViewAdvertiseCoin);
}

void PopupShop::Open(Vec2 position) {
  Popup::Open(position);
  UpdatePopup();
  // Scrolls once the lists have been filled, since the bar's value refers to their content.
  SetTab(Tab::DEFAULT);
  refreshCountdown.Stop();
  refreshCountdown = Start(CheckRemainRefreshTime());
}

void PopupShop::UpdatePopup() {
  GameManager& game = GameManager::Instance();
  // Noted at each redraw, so that CheckRemainRefreshTime can tell when the lists on screen belong
  // to an earlier day.
  shownDay = Util::GetToday();
  Stock(*itemList, game.GetShopItemData());
  ShowRefresh(*refreshButton, *refreshCostText, game.GetShopItemRefreshCost(), game.GetShopItemRefreshText());
  Stock(*itemList_repair, game.GetShopRepairItemData());
  ShowRefresh(*refreshButton_repair, *refreshCostText_repair, game.GetShopRepairItemRefreshCost(),
              game.GetShopRepairItemRefreshText());
  Stock(*itemList_resource, game.GetShopResourceItemData());
  ShowRefresh(*refreshButton_resource, *refreshCostText_resource, game.GetShopResourceItemRefreshCost(),
              game.GetShopResourceItemRefreshText());
  UpdateAdvertise();
}

void PopupShop::Stock(ShopItemList& list, const List<ShopItemData>& offers) {
  list.UpdateList(offers);
  list.SetEvent(Bind(this, &PopupShop::ClickBuyItem));
}

void PopupShop::SetTab(Tab tab) {
  for (const TabPos& section : tabPos) {
    // A section with no entry in tabPos leaves the scroll bar where it is.
    if (section.tab == tab) scrollbar->SetValue(section.pos);
  }
}

void PopupShop::Ask(const std::string& question, Action deed) {
  // The answer may come long after this call has returned, so the deed is captured by value. On
  // yes it runs before the redraw, which then shows its result; on no nothing changes.
  PopupManager::Instance().Message(question, true, Bind(this, [this, deed](bool yes) {
                                     if (!yes) return;
                                     deed();
                                     UpdatePopup();
                                   }));
}

void PopupShop::ClickBuyItem(const ShopItemData& data) {
  // The action takes its own copy of the offer, because the reference may no longer be valid when
  // the player answers.
  Ask(TextManager::Format("ask_buy_shop_item", data.GetName(), data.GetCost()),
      [data] { GameManager::Instance().BuyShopItem(data); });
}

void PopupShop::RefreshItemList() {
  const GameManager& game = GameManager::Instance();
  Ask(RefreshQuestion("ask_shop_list_refresh", game.GetShopItemRefreshCost(), game.GetShopItemRefreshRemainTime()),
      [] { GameManager::Instance().RefreshShopItems(); });
}

void PopupShop::RefreshRepairItemList() {
  const GameManager& game = GameManager::Instance();
  Ask(RefreshQuestion("ask_shop_list_refresh", game.GetShopRepairItemRefreshCost(),
                      game.GetShopRepairItemRefreshRemainTime()),
      [] { GameManager::Instance().RefreshShopRepairItems(); });
}

void PopupShop::RefreshResourceItemList() {
  // No count of refreshes is passed for this list, so the question is formatted with the default
  // of 0.
  Ask(RefreshQuestion("ask_shop_resource_list_refresh", GameManager::Instance().GetShopResourceItemRefreshCost()),
      [] { GameManager::Instance().RefreshShopResourceItems(); });
}

int PopupShop::GetRemainTimeNextDay() {
  const DateTime now = Util::GetDateTime(Util::CurrentTime());
  // One minute before midnight gives 60. At midnight itself the remainder turns a whole day into
  // 0.
  const int remain = (DateTime::kDay - now.SecondOfDay()) % DateTime::kDay;
  Util::Debug(now.TimeText(), "//", now.Midnight().TimeText(), "//", remain);
  return remain;
}

Routine PopupShop::CheckRemainRefreshTime() {
  while (true) {
    // Never under an open question: its answer would mark a slot of the new day's list.
    if (shownDay != Util::GetToday() && PopupManager::Instance().GetCurrentPopup().Get() == this) UpdatePopup();
    // Worked out anew on each pass and written to all four labels, so the sections show the same
    // time.
    const std::string description =
        TextManager::Format("shop_refresh_description", Util::GetTimeHourString(GetRemainTimeNextDay()));
    for (const Ref<Text>& label : {refreshDescriptionText, refreshDescriptionText_repair, refreshDescriptionText_boost,
                                   refreshDescriptionText_resource}) {
      label->text = description;
    }
    co_await Seconds(1);
  }
}

void PopupShop::UpdateAdvertise() {
  // Drawing comes first and tells whether a countdown is needed at all. Any earlier one is
  // stopped, as this also runs after each purchase and each watched video.
  videoCountdown.Stop();
  if (ShowVideos()) videoCountdown = Start(CheckAdvertiseRemain());
}

Routine PopupShop::CheckAdvertiseRemain() {
  // Waits before it draws, because UpdateAdvertise has just drawn the current state. The routine
  // ends with the first drawing that finds both videos ready.
  do {
    co_await Seconds(1);
  } while (ShowVideos());
}

bool PopupShop::ShowVideos() {
  GameManager& game = GameManager::Instance();
  // Called before the getters below, so that the figures shown take in whatever it updates.
  game.UpdateCoinRewardAdvertise();

  const int boostsLeft = game.GetBoostingRewardTotalCount() - game.GetBoostingRewardCurrentCount();
  // With 5 videos a day and 3 used, 2 are left and the wait is the one GameManager gives. With all
  // 5 used, it lasts until midnight.
  const int boostWait = boostsLeft > 0 ? game.GetBoostingRewardRemainTime() : GetRemainTimeNextDay();
  advertiseDescText->text = TextManager::Format("shop_advertise_desc", game.GetBoostingRewardTotalCount(), boostsLeft);
  advertiseRewardBoostingRateText->text = TextManager::Format("boosting_rate", game.GetAdvertiseRewardData().level);
  advertiseRewardBoosting->text = Util::GetTimeHourString(game.GetAdvertiseRewardData().amount);
  ShowVideoButton(*advertiseButtonText, *advertiseButtonDisable, boostWait);

  const int giftsLeft = game.GetCoinRewardTotalCount() - game.GetCoinRewardCurrentCount();
  // The same choice as for the boost, but with a count and a wait of its own, so one video can be
  // ready while the other is covered.
  const int giftWait = giftsLeft > 0 ? game.GetCoinRewardRemainTime() : GetRemainTimeNextDay();
  coinAdvertiseDescText->text = TextManager::Format("shop_advertise_desc", game.GetCoinRewardTotalCount(), giftsLeft);
  advertiseRewardCoin->text = Util::GroupDigits(game.GetCoinRewardCurrentCoin());
  ShowVideoButton(*advertiseButtonTextCoin, *advertiseButtonDisableCoin, giftWait);

  return boostWait > 0 || giftWait > 0;
}

void PopupShop::ClickViewAdvertise() {
  // A covered button is still waiting, so the click is dropped before any video is asked for.
  if (advertiseButtonDisable->ActiveSelf()) return;
  Util::Debug("ClickViewAdvertise");
  AdvertiseManager::Instance().ShowRewardVideo(Bind(this, [this](bool watched) {
    Util::Debug("ShowRewardVideo   ", watched);
    if (!watched) return;
    GameManager& game = GameManager::Instance();
    // The time is recorded before the redraw, so that the new wait appears at once and its
    // countdown starts. The count is read for the report only after that. A video that was not
    // watched to the end changes nothing.
    game.SetBoostingRewardAdTime(Util::CurrentTime());
    UpdateAdvertise();
    FBANManager::Instance().BoostingRewardVideo(game.GetBoostingRewardCurrentCount());
  }));
}

void PopupShop::ClickViewAdvertiseCoin() {
  if (advertiseButtonDisableCoin->ActiveSelf()) return;
  Util::Debug("ClickViewAdvertiseCoin");
  AdvertiseManager::Instance().ShowRewardVideo(Bind(this, [this](bool watched) {
    Util::Debug("ShowRewardVideoCoin  ", watched);
    if (!watched) return;
    GameManager& game = GameManager::Instance();
    // Keeps the order of the boosting video: record the time, redraw, then report the count.
    game.SetCoinRewardAdTime(Util::CurrentTime());
    UpdateAdvertise();
    FBANManager::Instance().CoinRewardVideo(game.GetCoinRewardCurrentCount());
  }));
}

}  // namespace vosk
