/*
 * Collects the gifts and quest rewards, and spends coins in the shop. Shop hands Browse one shelf
 * at a time, together with its refresh button, the getter of the refresh price and a test of
 * whether more is wanted; Browse then weighs each offer by Worth against the purse. Inside an
 * errand, ClosePopups is given the errand's own screen to keep, so that the next tap finds it on
 * top again.
 */
#include "game/presentation/GameUIManager.h"
#include "game/progression/DailyRewardList.h"
#include "game/progression/PopupDailyCheck.h"
#include "game/progression/PopupQuest.h"
#include "game/progression/QuestManager.h"
#include "game/screens/PopupPackage.h"
#include "game/screens/PopupShop.h"
#include "game/screens/SalePackageList.h"
#include "game/screens/ShopItem.h"
#include "play/campaign/Chores.h"
#include "play/campaign/Glance.h"

namespace vosk::campaign {
namespace {

using enum Resource::Type;

constexpr int kRich = 6000;  // from here on, coins go into resources

bool IsClaimable(const std::shared_ptr<Quest::Data>& quest) { return quest->IsClaimable(); }

// The share of the purse that the player would give for it, in percent.
int Worth(const ShopItemData& offer) {
  // Zero does not rule out an offer that costs nothing: CanAfford then compares 0 with 0 and lets
  // it through.
  switch (offer.type) {
    case ShopItemType::CHARACTER_ITEM: return ItemsHeld(offer.itemType) < 3 ? 15 : 0;
    case ShopItemType::SKILL: return Record().hasSkill.ValueOr(offer.skillType) < 2 ? 8 : 0;
    case ShopItemType::REPAIR:
      if (offer.resourceType == REPAIR_KIT) return Held(REPAIR_KIT) < 5 ? 50 : 0;
      return offer.resourceType != HP_PACK && Held(offer.resourceType) < 2 ? 8 : 0;
    case ShopItemType::RESOURCE:
      if (offer.resourceType == AUTO_TICKET) return Held(AUTO_TICKET) < 2 ? 8 : 0;
      return offer.resourceType != FOOD && Record().coin > kRich ? 10 : 0;
    default: return 0;
  }
}

// With 2000 coins and 15 percent, a price of 300 passes and 301 does not. A negative price is
// refused.
bool CanAfford(int price, int percent) { return price >= 0 && price * 100 <= Record().coin * percent; }

// Buys what is worth its price, and has the shelf filled anew while `wantsMore` holds and that is cheap.
void Browse(Hands& hands, const ShopItemList& shelf, const SceneObject& refresh,
            int (GameManager::*refreshCost)() const, const std::function<bool()>& wantsMore) {
  // Must be taken while the shop itself is on top, since this is the popup that each purchase
  // backs out to.
  const auto shop = TopPopup<PopupShop>();
  const auto confirm = [&](const SceneObject& button) {
    hands.Tap(button);
    hands.Tap("ClickYes");
    hands.ClosePopups(shop);
  };
  for (int round = 0; round < 3; ++round) {
    for (const auto& row : shelf.GetList()) {
      const SceneObject& buy = *row.As<ShopItem>()->buyButton;
      // Worth and the purse are read anew for each row, so what was just bought already counts
      // against the next offer.
      if (buy.IsActive() && CanAfford(row->GetData().GetCost(), Worth(row->GetData()))) confirm(buy);
    }
    // Three rounds mean at most two refreshes: the last round returns before paying for a shelf
    // that nobody would look at. A refresh may cost up to 5 percent of the purse, or 100 of 2000
    // coins.
    if (round == 2 || !wantsMore() || !CanAfford((Rules().*refreshCost)(), 5)) return;
    confirm(refresh);
  }
}

}  // namespace

void TakeGifts(Hands& hands) {
  if (const auto checkIn = TopPopup<PopupDailyCheck>(); checkIn && !Rules().IsRewardDailyCheck()) {
    // The rung to take is the one after those already checked in: with a count of 4, the row of
    // day 5.
    hands.TapRow(*checkIn->rewardList,
                 [](const DailyReward& rung) { return rung.day == Record().dailyCheckCount + 1; });
    if (Rules().IsAvailableTotalDailCheckReward()) {
      // The reward of the rung may lie over the check-in, whose button is needed next.
      hands.ClosePopups(checkIn);
      hands.Tap("ClickTotalReward");
      hands.Await("the week's reward", [] { return Rules().IsRewardTotalDailyCheck(); });
    }
  }
  hands.ClosePopups();
  // Takes the first package until none is left, and so relies on each purchase removing its
  // package from the current ones.
  while (!Rules().GetCurrentSalePackageData().empty()) {
    hands.Tap(*Rules().gameUIManager->salePackageList->GetItem(0));
    hands.Tap("Buy");
    hands.ClosePopups();
  }
}

void ClaimQuests(Hands& hands) {
  const QuestManager& quests = QuestManager::Instance();
  for (const bool daily : {true, false}) {
    // Asked before the screen is opened, so that no taps are spent on a tab with nothing to claim.
    if (std::ranges::none_of(daily ? quests.GetDailyQuestList() : quests.GetQuestList(), IsClaimable)) continue;
    hands.Tap("ClickQuest");
    const auto screen = TopPopup<PopupQuest>();
    if ((daily ? screen->dailyDisable : screen->questDisable)->IsActive())
      hands.Tap(daily ? "ClickDailyTab" : "ClickQuestTab");
    // Each pass claims one row and searches the list from the top again, so it does not matter if
    // a claim reorders the rows.
    while (hands.TapRow(*screen->list, IsClaimable)) {
      // Asked when the warehouse cannot hold it all.
      if (hands.game.CanTap("ClickYes")) hands.Tap("ClickYes");
      hands.ClosePopups(screen);
    }
    hands.ClosePopups();
  }
}

void Shop(Hands& hands) {
  hands.Tap("ClickShopButton");
  const auto shop = TopPopup<PopupShop>();
  Browse(hands, *shop->itemList, *shop->refreshButton, &GameManager::GetShopItemRefreshCost, [] {
    using enum CharacterItemType;
    // One kind that has run out is enough to want a new shelf: holdings of 2, 0 and 4 give a
    // minimum of 0.
    return std::min({ItemsHeld(ATK), ItemsHeld(HP), ItemsHeld(CRI)}) == 0;
  });
  Browse(hands, *shop->itemList_repair, *shop->refreshButton_repair, &GameManager::GetShopRepairItemRefreshCost,
         [] { return Held(REPAIR_KIT) < 3; });
  Browse(hands, *shop->itemList_resource, *shop->refreshButton_resource, &GameManager::GetShopResourceItemRefreshCost,
         [] { return Record().coin > kRich; });
  hands.ClosePopups();
}

}  // namespace vosk::campaign
