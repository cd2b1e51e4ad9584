/*
 * Checks how the drop table of an area turns into finds, by counting many rolls and by looking at
 * single results. The random roll treats rates as percentages and gives nothing for the rest,
 * while the other shares them out as weights and leaves traps aside.
 */
#include "game/explore/ExploreDrop.h"

#include <map>

#include "support/GameTest.h"

namespace vosk {
namespace {

using enum CheckPointType;
using ExploreDropTest = EngineTest;

std::map<CheckPointType, double> Shares(auto roll) {
  // With this many rolls the spread of a share is below 0.004, so the tolerance of 0.015 used by
  // the caller is rarely reached by chance.
  constexpr int kRolls = 20000;
  std::map<CheckPointType, double> shares;
  for (int i = 0; i < kRolls; ++i) shares[roll().type] += 1.0 / kRolls;
  return shares;
}

TEST_F(ExploreDropTest, RatesArePercentagesOrWeights) {
  ExplorePointData area;
  area.dropItems = {{1, COIN, "", 5, 30}, {1, CHARACTER_ITEM, "1_1", 1, 10}, {1, TRAP, "204", 2, 20}};
  const auto expect = [](auto roll, const std::map<CheckPointType, double>& wanted) {
    auto shares = Shares(roll);
    // Comparing the number of kinds catches one that should not have come up at all.
    EXPECT_EQ(shares.size(), wanted.size());
    for (const auto& [type, share] : wanted) EXPECT_NEAR(shares[type], share, 0.015);
  };
  expect([&] { return ExploreDrop::GetDropItemRandomData(area); },
         {{COIN, 0.3}, {CHARACTER_ITEM, 0.1}, {TRAP, 0.2}, {NONE, 0.4}});
  // The rates of kinds left out go to NONE and not to the coins.
  expect([&] { return ExploreDrop::GetDropItemRandomData(area, {COIN}); }, {{COIN, 0.3}, {NONE, 0.7}});
  // Weights 30 and 10 sum to 40, which gives 0.75 and 0.25.
  expect([&] { return ExploreDrop::GetDropItemData(area); }, {{COIN, 0.75}, {CHARACTER_ITEM, 0.25}});
  expect([&] { return ExploreDrop::GetDropItemData(area, {RESOURCE}); }, {{NONE, 1}});
}

TEST_F(ExploreDropTest, AnAutomaticTripBringsOneItemAtMostAndNoTrap) {
  ExplorePointData area;
  area.dropItems = {{1, CHARACTER_ITEM, "2_3", 1, 60}, {1, TRAP, "204", 2, 40}};
  area.minDrop = 2;
  area.firstMinDrop = 5;
  const List<RewardItemData> rewards = ExploreDrop::GetAutoReward(area);
  // The two entries follow minDrop, not the 5 beside it; the second stays empty although the table
  // has more weight to give.
  ASSERT_EQ(rewards.Count(), 2);
  EXPECT_EQ(std::tuple(rewards[0].type, rewards[0].id, rewards[0].level), std::tuple(RewardType::CHARACTER_ITEM, 2, 3));
  EXPECT_EQ(rewards[1].type, RewardType::NONE);
}

TEST_F(ExploreDropTest, TheOfferListsEachKindThatCanDropOnce) {
  ExplorePointData area;
  area.dropItems = {{1, CHARACTER_ITEM, "1_1", 1, 5},
                    {1, CHARACTER_ITEM, "1_2", 1, 5},
                    {1, CHARACTER_ITEM, "2_1", 1, 0},
                    {1, COIN, "", 9, 5}};
  const List<RewardItemData> offer = ExploreDrop::GetRewardAvailableItems(area, {CHARACTER_ITEM});
  // Levels 1 and 2 of the same item make one entry, the one with rate 0 cannot drop, and coins
  // were not asked for.
  ASSERT_EQ(offer.Count(), 1);
  EXPECT_EQ(offer[0].level, 1);
}

}  // namespace
}  // namespace vosk
