/*
 * Plays the shop, its video rewards, the sale packages and the reward popup by tapping controls as
 * a player would, then checks the record, the rules and what the screen shows. The fixture enters
 * a town, fixes the coin balance and opens the shop, so later sums start from a known number.
 * Tests also write to the record and the rules directly to reach a state quickly. The driver moves
 * the clock, so terms and midnights pass at once.
 */
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/screens/PopupReward.h"
#include "game/screens/PopupShop.h"
#include "game/screens/ShopItem.h"
#include "support/RecordTest.h"

namespace vosk {
namespace {

using Resource::Type;

class ShopTest : public RecordTest {
 protected:
  // The balance is written after the town is entered, so it replaces the one the town came with,
  // and before the tap, so the shop opens with it.
  void OpenShop(int coin = 10'000, const std::vector<std::string>& settings = {}) {
    EnterTownWith(TownAt(5), settings);
    Record().coin = coin;
    Tap("ClickShopButton");
  }
  static PopupShop& Shop() { return *FindComponent<PopupShop>(); }
  // The tab is set directly, and two frames then run so that the list has moved before a test
  // looks for a control in it.
  void ScrollTo(PopupShop::Tab tab) {
    Shop().SetTab(tab);
    game->Frames(2);
  }
  // Popups() names the topmost first, so the reward must lie over the shop. A failed assertion
  // leaves only this helper: the calling test goes on, with the reward still open.
  void Watch(const std::string& button) {
    Tap(button);
    game->Wait(9);
    ASSERT_EQ(Popups(), (Names{"reward", "shop"}));
    Tap("Close");
  }
};

TEST_F(ShopTest, EachListSellsItsOwnSlotOnceAndRemembersIt) {
  struct Shelf {
    PopupShop::Tab tab;
    std::string name;
    // A pointer to member lets one loop read three different lists of the record.
    List<ShopItemData> PlayerData::*offers;
  };
  const Shelf shelves[] = {{PopupShop::Tab::DEFAULT, "items", &PlayerData::currentShopItems},
                           {PopupShop::Tab::REPAIR, "repair", &PlayerData::currentShopRepairItems},
                           {PopupShop::Tab::RESOURCE, "resources", &PlayerData::currentShopResourceItems}};
  OpenShop();
  for (const auto& [tab, name, offers] : shelves) {
    SCOPED_TRACE(name);
    ScrollTo(tab);
    // A copy, so the name and cost stay those offered before the purchase, whatever buying does to
    // the entry in the record.
    const ShopItemData offer = (Record().*offers)[1];
    const int before = Record().coin;
    Tap(name + "/offers/offer_1/buy");
    EXPECT_TRUE(game->Shows(offer.GetName()));
    Tap("ClickNo");
    EXPECT_EQ(Record().coin, before);

    Tap(name + "/offers/offer_1/buy");
    Tap("ClickYes");
    EXPECT_EQ(Record().coin, before - offer.GetCost());
    EXPECT_FALSE(game->CanTap(name + "/offers/offer_1/buy"));
  }

  // The sold mark must outlast leaving the game. Offer 0, which nobody bought, must still be for
  // sale, so a list that is locked as a whole fails too.
  ComeBack(60);
  Tap("ClickShopButton");
  for (const Shelf& shelf : shelves) {
    ScrollTo(shelf.tab);
    EXPECT_TRUE(game->CanTap(shelf.name + "/offers/offer_0/buy")) << shelf.name;
    EXPECT_FALSE(game->CanTap(shelf.name + "/offers/offer_1/buy")) << shelf.name;
  }
}

TEST_F(ShopTest, WithoutCoinsNothingIsBoughtOrRefreshed) {
  OpenShop(0);
  // With the free refreshes used up, the refresh has a price. Otherwise it would succeed without
  // coins.
  Record().shopRefreshCount = Rules().itemRefreshFreeCount;
  for (const char* control : {"items/offers/offer_0/buy", "RefreshItemList"}) {
    // The whole record is compared, not just the coins, so a refusal that still counts a refresh
    // or marks an offer is caught.
    const Json before = game->State()["record"];
    Tap(control);
    Tap("ClickYes");
    EXPECT_TRUE(Says("not_enough_coin")) << control;
    EXPECT_EQ(game->State()["record"], before) << control;
    ClosePopups();
    Tap("ClickShopButton");
  }
}

TEST_F(ShopTest, RefreshesAreFreeThenPaidThenGoneExceptInTestMode) {
  OpenShop();
  const auto coin = Shop().refreshButton->FindChild("face/coin");
  EXPECT_FALSE(coin->IsActive());
  Tap("RefreshItemList");
  EXPECT_TRUE(Says("ask_shop_list_refresh_free"));
  Tap("ClickYes");
  EXPECT_EQ(Record().coin, 10'000);
  // The count is passed twice below because no paid refresh has been used yet: what is left equals
  // the total.
  const int paid = Rules().itemRefreshCosts.Count();
  EXPECT_TRUE(coin->IsActive()) << "a price in coins";
  EXPECT_TRUE(game->Shows(TextManager::Format("shop_refresh", Rules().itemRefreshCosts[0], paid, paid)));
  for (const int cost : Rules().itemRefreshCosts) {
    const int before = Record().coin;
    Tap("RefreshItemList");
    EXPECT_TRUE(Says("ask_shop_list_refresh", cost));
    Tap("ClickYes");
    EXPECT_EQ(Record().coin, before - cost);
  }
  EXPECT_FALSE(game->CanTap("RefreshItemList"));
  Rules().TESTMODE = true;
  // The rule was changed behind the popup's back, so the button has to be brought up to date by
  // hand.
  Shop().UpdatePopup();
  EXPECT_TRUE(game->CanTap("RefreshItemList"));

  Tap("RefreshRepairItemList");
  Tap("ClickYes");
  // The repair list has counted its refresh and the resource list has not, so the two keep
  // separate counters.
  EXPECT_EQ(std::pair(Record().shopRefreshCountRepair, Record().shopRefreshCountResource), std::pair(1, 0));
  ScrollTo(PopupShop::Tab::RESOURCE);
  Tap("RefreshResourceItemList");
  Tap("ClickYes");
  EXPECT_EQ(Record().shopRefreshCountResource, 1);
}

TEST_F(ShopTest, MidnightRestocksAnOpenShopButNotUnderAQuestion) {
  // The start time must be set before the game is launched. Skipping 60 seconds from here reaches
  // midnight while the purchase question is still open, so the Yes that follows answers for an
  // offer of the day before.
  options.now = "2030-01-31T23:59:00";
  OpenShop();
  Tap("items/offers/offer_0/buy");
  game->Skip(60);
  game->Wait(2);
  Tap("ClickYes");
  EXPECT_TRUE(game->CanTap("items/offers/offer_0/buy")) << "yesterday's purchase has marked today's offer";

  Tap("items/offers/offer_0/buy");
  Tap("ClickYes");
  game->Skip(DateTime::kDay);
  game->Wait(1.1);
  EXPECT_TRUE(game->CanTap("items/offers/offer_0/buy"));
  // A few seconds after midnight, a little less than 24 hours remain. The text is matched only up
  // to the minutes, since the seconds depend on how long the taps took.
  EXPECT_TRUE(game->Shows("New offers in 23:59:"));
}

TEST_F(ShopTest, ACardNamesABoostByItsOwnRateAndShowsOnlyARealSale) {
  OpenShop();
  // A boost of rate 2 is running while the card offers rate 3, so a card that showed the running
  // rate would fail. The amount is in seconds: 5400 is shown as 01:30:00.
  Rules().UseBoosting(2, 600);
  ShopItemData boost{.type = ShopItemType::BOOST, .resourceType = Type::BOOSTER, .itemLevel = 3, .amount = 5400};
  ShopItem& card = *FindComponent<ShopItem>();
  card.SetData(boost);
  EXPECT_TRUE(Says("resource_booster", 3));
  EXPECT_TRUE(game->Shows("01:30:00"));
  EXPECT_FALSE(card.saleObject->ActiveSelf());
  boost.sale = 17;
  card.SetData(boost);
  EXPECT_TRUE(game->Shows("17%"));
}

TEST_F(ShopTest, AVideoPaysThenWaitsAndTheLastOneWaitsForMidnight) {
  OpenShop(0);
  ScrollTo(PopupShop::Tab::ADVERTISE);
  Watch("ClickViewAdvertise");
  EXPECT_EQ(Rules().GetBoostingResourceRate(), Rules().advertiseRewardData.level);

  int earned = 0;
  for (const int coins : Rules().coinRewardAdvertise) {
    Watch("ClickViewAdvertiseCoin");
    // The balance began at 0, so it must equal the running sum of all coin videos so far.
    EXPECT_EQ(Record().coin, earned += coins);
    Tap("ClickViewAdvertiseCoin");
    ASSERT_FALSE(game->CanTap("Cancel")) << "a covered button has played a video";
    game->Skip(Rules().coinRewardAdvertiseTerm);
    game->Wait(1.1);
  }
  EXPECT_TRUE(Shop().advertiseButtonDisableCoin->ActiveSelf());
  // The game starts at noon by default, so twelve more hours pass midnight. The rewards then begin
  // again with the first.
  game->Skip(12 * DateTime::kHour);
  game->Wait(1.1);
  Watch("ClickViewAdvertiseCoin");
  EXPECT_EQ(Record().coin, earned + Rules().coinRewardAdvertise.front());
}

TEST_F(ShopTest, APackageCanBeHiddenForADayAndIsTakenOnce) {
  EnterTownWith(TownAt(5));
  Rules().OpenBeginnerPackage();
  const auto isOfferedAfter = [&](double seconds) {
    // The daily reward is marked as taken for the day the game will wake up in, so its popup does
    // not open and the package is the only one that can. This must be written before quitting, to
    // be in the save that the next launch reads.
    Record().dailyCheckRewardLastDay = Util::GetDayString({Util::CurrentTime() + static_cast<int>(seconds)});
    game->Quit();
    Launch();
    game->Skip(seconds);
    Tap("ClickTitle");
    game->Wait(4);
    return Popups() == Names{"sale_package"};
  };
  Tap("package_0");
  Tap("ClickSkip");
  EXPECT_FALSE(isOfferedAfter(60));
  ASSERT_TRUE(isOfferedAfter(DateTime::kDay));

  const int coin = Record().coin;
  // The point is found once and tapped twice without a pause, because the button may be gone after
  // the first tap. The coins and the worker below must be granted only once.
  const Vec2 take = game->Locate("Buy");
  game->Tap(take);
  game->Tap(take);
  game->Wait(1);
  EXPECT_EQ(Popups(), Names{"reward"});
  EXPECT_EQ(Record().coin, coin + Rules().beginnerPackage.rewardDatas.back().amount);
  EXPECT_EQ(Rules().GetExtendWorkerCount(), 1);
  EXPECT_FALSE(isOfferedAfter(DateTime::kDay + 60));
  EXPECT_FALSE(game->CanTap("package_0"));
}

TEST_F(ShopTest, APackageShowsOnlyItsOwnRewardsAndOutlastsItsCountdown) {
  EnterTownWith(TownAt(5));
  Rules().OpenRepairPackage();
  // Two seconds of the offer are left and the wait below takes four, so the countdown runs out
  // while the popup is open. Buying must still work.
  game->Skip(Rules().repairPackage.duration - 2);
  Rules().gameUIManager->OpenPackagePopup(Rules().repairPackage);
  game->Wait(4);
  EXPECT_TRUE(game->Shows("00:00:00"));
  EXPECT_TRUE(SceneObject::Find("rewards/reward_3")) << "every reward has its row, the coins too";
  EXPECT_FALSE(SceneObject::Find("rewards/reward_4"));
  EXPECT_TRUE(game->Shows(fmt::format("X{}", Rules().repairPackage.rewardDatas.back().amount)));
  Tap("Buy");
  EXPECT_TRUE(Record().buyPackages.Contains("repair"));
}

TEST_F(ShopTest, ARewardsActionRunsOnceAndNeverForTheNextShowing) {
  EnterTown();
  int runs = 0;
  const auto show = [] {
    const Ref<PopupReward> popup = PopupManager::Instance().Open<PopupReward>("reward");
    popup->SetData({"Nothing at all"});
    return popup;
  };
  show()->SetCompleteAction([&] { ++runs; });
  // The second press comes at once, while the popup may still be closing, and must not run the
  // action again.
  game->Back();
  game->Back();
  ClosePopups();
  EXPECT_EQ(runs, 1);

  show()->SetCompleteAction([&] { ++runs; });
  // Closing everything must neither run the action nor leave it for the next showing, so the count
  // stays at 1.
  PopupManager::Instance().CloseAll();
  show();
  Tap("Close");
  EXPECT_EQ(runs, 1);
}

TEST_F(ShopTest, TheMainMenuLeadsToTheShopAndIntoTheTown) {
  EnterTown();
  PopupManager::Instance().Open("main");
  Tap("ClickShop");
  EXPECT_EQ(Popups(), (Names{"shop", "main"}));
  Tap("Close");
  Tap("GamePlay");
  EXPECT_TRUE(Popups().empty());
}

}  // namespace
}  // namespace vosk
