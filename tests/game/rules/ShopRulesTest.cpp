/*
 * Checks what the shop, quest rewards, sale packages, video rewards and daily check-in charge and
 * pay out. Each test starts in a town from TownAt(1), replaces the prices or tables it needs with
 * small known ones, acts through Rules() and compares the record before and after. Time moves only
 * by skipping, and NextDay is how the tests reach the daily restarts. Several tests repeat an
 * action on purpose to show that it pays or charges once.
 */
#include "game/progression/Quest.h"
#include "game/town/BuildingManager.h"
#include "support/RecordTest.h"

namespace vosk {
namespace {

using enum Resource::Type;

class ShopRulesTest : public RecordTest {
 protected:
  void SetUp() override { EnterTownWith(TownAt(1)); }
  // Zero days is allowed and skips nothing, which the check-in test uses for a second claim on the
  // same day.
  void NextDay(int days = 1) { game->Skip(days * DateTime::kDay); }
};

TEST_F(ShopRulesTest, RefreshesGetDearerDrawTheirOwnRoundAndStartOverEachDay) {
  Rules().itemRefreshFreeCount = 1;
  Rules().itemRefreshCosts = {10, 20};
  // The reference is bound to the game's own table after it has been emptied, so the rows pushed
  // below are the ones the shop draws from.
  auto& table = Rules().gameData->shopItemDatas = {};
  // A rate of 100 makes each draw certain, and the amount equals the round, so the amount on offer
  // tells which round was drawn.
  for (int round = 0; round < 4; ++round) table.push_back({.refresh = round, .amount = round, .rate = 100});

  for (int round = 0; const int cost : {0, 10, 20}) {
    EXPECT_EQ(Rules().GetShopItemData().back().amount, round);
    EXPECT_EQ(Rules().GetShopItemRefreshCost(), cost);
    // The increment has to stay in the last check of the pass, since the amount check above still
    // needs the old round. The refreshes left run 3, 2, 1.
    EXPECT_EQ(Rules().GetShopItemRefreshRemainTime(), 3 - round++);
    Rules().RefreshShopItems();
  }
  // After the free refresh and the two paid ones, -1 means that no further refresh can be had. The
  // record starts with 1000 coins, and 1000 - 10 - 20 = 970.
  EXPECT_EQ(Rules().GetShopItemRefreshCost(), -1);
  EXPECT_EQ(Record().coin, 970);

  NextDay();
  EXPECT_EQ(Rules().GetShopItemData().back().amount, 0);
  Rules().RefreshShopItems();
  // The day's free refresh has been used, so the next costs 10. With 9 coins it is refused and
  // round 1 stays on offer.
  Record().coin = 9;
  Rules().RefreshShopItems();
  EXPECT_EQ(Rules().GetShopItemData().back().amount, 1);
}

TEST_F(ShopRulesTest, RatesArePercentagesAndWhatIsLeftStaysEmpty) {
  // With many slots the shares come close to the rates: 50% and 30% fill about 800 of 1000, and
  // about 300 hold amount 1. The margin of 50 leaves room for chance.
  Rules().shopRepairItemNum = 1000;
  Rules().gameData->shopRepairItemDatas = {{.amount = 0, .rate = 50}, {.amount = 1, .rate = 30}};
  Rules().RefreshShopRepairItems();
  const List<ShopItemData> offers = Rules().GetShopRepairItemData();
  EXPECT_NEAR(offers.Count(), 800, 50);
  EXPECT_NEAR(std::ranges::count(offers, 1, &ShopItemData::amount), 300, 50);
  // An id is the slot's number and not a position in the list. If the roughly 800 offers were
  // numbered without gaps, the last id would lie near 800.
  EXPECT_GT(offers.back().id, 950);
}

TEST_F(ShopRulesTest, OffersArePricedNamedGrantedAndMarked) {
  // 30% off 199 is 139.3, which is rounded up to 140.
  EXPECT_EQ(Rules().GetSaleCost(199, 30), 140);
  Building::Data& mine = *BuildingManager::Instance().GetData(Building::Type::MINE);
  mine.currentData->level = 4;
  // The level was changed by hand, so the rows that belong to it must be looked up again before
  // the amounts and times below are read.
  mine.FindLevelRows();
  const int half = mine.currentLevelData->productAmount / 2;
  const int halfCost = BuildingManager::Instance().GetCoinCompleteCost(mine.currentLevelData->productTime / 2);

  using enum ShopItemType;
  struct Case {
    ShopItemData offer;
    int cost;
    std::function<int()> held;
    int gain;
    // Each kind of offer is marked as bought in its own list, so the case names the query that
    // must answer for it.
    bool (GameManager::*isBought)(int) const;
  };
  // The skill is halved in price before it is multiplied by 3. The PRODUCT offer of 50 gives half
  // a mine batch of each of three resources, for three times the price of half a batch. The boost
  // lasts 659 seconds but is charged for 10 whole minutes.
  const Case cases[] = {
      {{.type = SKILL, .skillType = SkillType::PIG, .amount = 3, .sale = 50},
       Rules().GetItemBuyCost(0) / 2 * 3,
       [] { return Record().hasSkill[SkillType::PIG]; },
       3,
       &GameManager::isBuyItem},
      {{.id = 1, .type = REPAIR, .resourceType = HP_PACK, .amount = 20},
       Rules().GetResourceCost(HP_PACK, true) * 20,
       [] { return Rules().GetResource(HP_PACK); },
       20,
       &GameManager::isBuyRepairItem},
      {{.id = 2, .type = RESOURCE, .resourceType = PRODUCT, .amount = 50, .tab = ShopItemTab::RESOURCE},
       3 * halfCost,
       [] { return Rules().GetResource(FOOD) + Rules().GetResource(WOOD) + Rules().GetResource(IRON); },
       3 * half,
       &GameManager::isBuyResourceItem},
      {{.id = 3, .type = BOOST, .itemLevel = 3, .amount = 659, .tab = ShopItemTab::ITEM},
       10 * Rules().boostingCostPerMinute,
       [] { return Rules().GetBoostingRemain(); },
       659,
       &GameManager::isBuyItem},
  };
  EXPECT_EQ(cases[3].offer.GetName(), "Production x3 00:10:59");
  for (const auto& [offer, cost, held, gain, isBought] : cases) {
    SCOPED_TRACE(offer.GetName());
    const int before = held();
    // One coin short must neither sell nor mark the offer, and the exact price must leave nothing.
    // Together they pin the cost down to the coin.
    Record().coin = cost - 1;
    Rules().BuyShopItem(offer);
    EXPECT_FALSE((Rules().*isBought)(offer.id));
    Record().coin = cost;
    Rules().BuyShopItem(offer);
    EXPECT_EQ(Record().coin, 0);
    EXPECT_EQ(held(), before + gain);
    EXPECT_TRUE((Rules().*isBought)(offer.id));
  }
}

TEST_F(ShopRulesTest, AQuestRewardThatOverflowsAsksFirstAndPaysOnce) {
  const auto quest = std::make_shared<Quest::Data>();
  quest->currentData = std::make_shared<Quest::CurrentData>();
  // A million wood is more than the warehouse takes, which is what brings up the question. Coins
  // and mechanics show whether the rest of the reward waits for the answer.
  quest->rewardData = {{.type = RewardType::COIN, .amount = 7},
                       {.type = RewardType::RESOURCE, .id = static_cast<int>(WOOD), .amount = 1'000'000},
                       {.type = RewardType::MECHANIC, .id = 411, .amount = 2}};
  Rules().RewardQuest(quest);
  Tap("ClickNo");
  EXPECT_EQ(Record().coin, 1000);

  Rules().RewardQuest(quest);
  Tap("ClickYes");
  // The reward was paid by the tap on yes, so forcing it again must add nothing: 1000 + 7 coins
  // and two obstacles, with the wood cut off at the maximum.
  Rules().ForceRewardQuest(quest);
  EXPECT_EQ(Saved()->coin, 1007);
  EXPECT_EQ(Rules().GetResource(WOOD), BuildingManager::Instance().MaxResource(WOOD));
  EXPECT_EQ(Record().obstacleDatas.Count(), 2);
}

TEST_F(ShopRulesTest, APackageRunsForItsTimeAndIsTakenOnce) {
  Rules().OpenRepairPackage();
  Rules().OpenBeginnerPackage();
  game->Skip(Rules().repairPackage.duration - 1);
  // Opening a running package again must not restart its time. One second later it has to be gone,
  // while the beginner package stays.
  Rules().OpenRepairPackage();
  EXPECT_EQ(Rules().GetCurrentSalePackageData().Count(), 2);
  game->Skip(1);
  ASSERT_EQ(Rules().GetCurrentSalePackageData().Count(), 1);

  Rules().SkipPackageToggle("beginner");
  EXPECT_TRUE(Rules().IsPackageSkip("beginner"));
  NextDay();
  EXPECT_FALSE(Rules().IsPackageSkip("beginner"));

  // A repeated purchase and an unknown id are both ignored, so one entry is saved.
  for (const char* id : {"beginner", "beginner", "unknown"}) Rules().BuyPackage(id);
  EXPECT_EQ(Rules().GetTotalWorkerCount(), 4);
  EXPECT_EQ(Saved()->buyPackages, List<std::string>{"beginner"});
  EXPECT_TRUE(Rules().GetCurrentSalePackageData().empty());
}

TEST_F(ShopRulesTest, VideosClimbTheirLadderAndStartOverEachDay) {
  Rules().coinRewardAdvertise = {100, 200};
  // The wait is longer than a day, so it must still be running after NextDay, while the coin and
  // boost counts have started over.
  Rules().buildingRewardAdvertiseTerm = 2 * DateTime::kDay;
  Rules().UpdateCoinRewardAdvertise();
  // The third video stays on the top step: 100 + 200 + 200 = 500 coins on top of the first 1000.
  for (int i = 0; i < 3; ++i) Rules().SetCoinRewardAdTime(Util::CurrentTime());
  Rules().SetBoostingRewardAdTime(Util::CurrentTime());
  Rules().SetBuildingAdReawrdTime();
  EXPECT_EQ(Record().coin, 1500);
  EXPECT_TRUE(Rules().IsBoostingResource());
  game->Skip(10);
  EXPECT_EQ(Rules().GetCoinRewardRemainTime(), Rules().coinRewardAdvertiseTerm - 10);

  NextDay();
  Rules().UpdateCoinRewardAdvertise();
  EXPECT_EQ(Rules().GetCoinRewardCurrentCoin(), 100);
  EXPECT_EQ(Rules().GetBoostingRewardCurrentCount(), 0);
  EXPECT_GT(Rules().GetBuildingRewardRemainTime(), 0);
}

TEST_F(ShopRulesTest, TheCheckInClimbsDailyAndStartsOverAfterAGapOrItsTop) {
  // Days since the claim before, and the step that is then paid.
  const std::pair<int, int> claims[] = {{0, 1}, {0, 1}, {1, 2}, {2, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}};
  for (const auto& [days, step] : claims) {
    EXPECT_FALSE(Rules().IsAvailableTotalDailCheckReward());
    NextDay(days);
    Rules().RewardDailyCheck();
    EXPECT_EQ(Saved()->dailyCheckCount, step);
  }
  const int boosters = Record().hasBuildingBooster.at(3600);
  Rules().RewardTotalDailyCheck();
  // Three calls, the last of them a day later, must add two boosters of 3600 in all.
  Rules().RewardTotalDailyCheck();
  NextDay();
  Rules().RewardTotalDailyCheck();
  EXPECT_EQ(Record().hasBuildingBooster.at(3600), boosters + 2);
  Rules().RewardDailyCheck();
  EXPECT_EQ(Rules().GetCurrentDailyCheckCount(), 1);
}

}  // namespace
}  // namespace vosk
