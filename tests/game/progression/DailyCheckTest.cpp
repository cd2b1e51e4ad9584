/*
 * Drives the ladder of daily rewards through the town's screens and checks what they show against
 * the player's record. One case launches from the title to see the ladder open by itself; the
 * others edit the record in a prepared town and then open it by a tap. Taps on the rows and on the
 * chest change coins and items, which are read back from that same record. Rows and rungs count
 * from zero, while the day held by a reward row counts from one.
 */
#include "engine/ui/Text.h"
#include "game/presentation/RewardItem.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"
#include "support/RecordTest.h"

namespace vosk {
namespace {

class DailyCheckTest : public RecordTest {
 protected:
  // With that many rungs claimed, the last of them yesterday.
  void OpenAfter(int claimed) {
    EnterTownWith(TownAt(5));
    // The record is edited in the running town, so this must come before the tap that opens the
    // screen.
    Record().dailyCheckCount = claimed;
    Record().dailyCheckRewardLastDay = Util::GetDayString({Util::CurrentTime() - DateTime::kDay});
    Tap("ClickDailyCheck");
  }
  static bool Has(int row, const std::string& mark) {
    return SceneObject::Find(Util::Format("days/day_{0}/{1}", row, mark)) != nullptr;
  }
  static int CoinsOf(int rung) { return Rules().dailyCheckRewards[rung].rewards.front().amount; }
  static int ChestItems() { return Record().hasCharacterItems[CharacterItemType::ATK][3]; }
};

TEST_F(DailyCheckTest, TheNextRungIsClaimedOnceADay) {
  OpenAfter(2);
  EXPECT_TRUE(Has(1, "claimed") && Has(2, "next") && Has(2, "working") && !Has(2, "claimed") && !Has(3, "next"));
  const int coin = Record().coin;
  Tap("day_2");
  EXPECT_EQ(Popups(), Names{"reward"});
  EXPECT_EQ(Record().coin, coin + CoinsOf(2));

  // The claim must hold across a return on the same day. Neither the next row nor the chest, at
  // three rungs of seven, may then pay or open a popup.
  ComeBack(60);
  Tap("ClickDailyCheck");
  EXPECT_TRUE(game->Shows("3/7"));
  EXPECT_TRUE(Has(2, "claimed") && Has(3, "resting") && !Has(3, "next"));
  Tap("day_3");
  Tap("ClickTotalReward");
  game->Wait(2);
  EXPECT_EQ(Popups(), Names{"daily_check"});
  EXPECT_EQ(Record().coin, coin + CoinsOf(2));
}

TEST_F(DailyCheckTest, OpensByItselfAtEachSetUpOfTheTownUntilTodaysRungIsClaimed) {
  const auto comeBack = [&] {
    game->Pause();
    game->Resume();
    game->Wait(1);
  };
  Launch();
  game->TapWhenReady("ClickTitle");
  ASSERT_TRUE(game->WaitUntil([&] { return Popups() == Names{"daily_check"}; }));
  comeBack();
  EXPECT_EQ(Popups(), Names{"daily_check"}) << "not a second time over itself";
  ClosePopups();
  comeBack();
  EXPECT_EQ(Popups(), Names{"daily_check"}) << "again the same day";

  ClosePopups();
  BuildingManager::Instance().GetData(Building::Type::HQ)->obj->OpenPopup();
  Names expected = Popups();
  expected.insert(expected.begin(), "daily_check");
  comeBack();
  EXPECT_EQ(Popups(), expected) << "over a building's screen too";

  Tap("day_0");
  ClosePopups();
  comeBack();
  EXPECT_EQ(Popups(), Names{}) << "claimed today";
}

TEST_F(DailyCheckTest, AnyRowClaimsTheNextRungWhichThenShowsItselfClaimed) {
  OpenAfter(0);
  const int coin = Record().coin;
  // The tapped row doesn't choose the reward: with nothing claimed, row 6 pays rung 0.
  Tap("day_6");
  EXPECT_EQ(Popups(), (Names{"reward", "daily_check"}));
  EXPECT_EQ(Record().coin, coin + CoinsOf(0));
  EXPECT_TRUE(Has(0, "claimed") && !Has(0, "next") && !Has(0, "working"));
}

TEST_F(DailyCheckTest, ARungShowsItsCoinsAndABoxOfEverythingElse) {
  OpenAfter(0);
  for (const DailyReward& rung : Rules().dailyCheckRewards) {
    SCOPED_TRACE(rung.day);
    const auto shown =
        SceneObject::Find(Util::Format("days/day_{0}/rewards", rung.day - 1))->GetComponentsInChildren<RewardItem>();
    const auto coins = std::ranges::count(rung.rewards, RewardType::COIN, &RewardItemData::type);
    // Coin entries get an item each and the rest share one box at the end. A rung of one coin
    // entry and two others shows two items, the box reading 2.
    ASSERT_EQ(shown.Count(), coins + 1);
    EXPECT_TRUE(shown.back()->boxObj->ActiveSelf());
    EXPECT_EQ(shown.back()->amountText->text, std::to_string(rung.rewards.Count() - coins));
  }
}

TEST_F(DailyCheckTest, TheLastRungReadiesTheChestWhichOpensOnce) {
  OpenAfter(6);
  Tap("day_6");
  Tap("Close");
  EXPECT_TRUE(game->Shows("7/7"));

  // Leaving while the lid still moves must not cost the chest.
  game->Tap("ClickTotalReward");
  ClosePopups();
  EXPECT_EQ(ChestItems(), 0);
  Tap("ClickDailyCheck");
  // Two taps in a row must still give one item.
  game->Tap("ClickTotalReward");
  game->Tap("ClickTotalReward");
  game->Wait(2);
  EXPECT_EQ(Popups(), Names{"reward"});
  EXPECT_EQ(ChestItems(), 1);

  ComeBack(60);
  Tap("ClickDailyCheck");
  Tap("ClickTotalReward");
  game->Wait(2);
  EXPECT_EQ(ChestItems(), 1);
}

TEST_F(DailyCheckTest, ADayThatEndsUnderTheOpenScreenStartsTheLadderOver) {
  OpenAfter(6);
  // The last claim was yesterday when the screen opened and is two days old after the skip.
  // Tapping row 6 therefore pays rung 0 and sets the count to 1, not 7.
  game->Skip(DateTime::kDay);
  const int coin = Record().coin;
  Tap("day_6");
  Tap("Close");
  EXPECT_EQ(Record().coin, coin + CoinsOf(0));
  EXPECT_EQ(Record().dailyCheckCount, 1);
  EXPECT_FALSE(Has(1, "claimed"));
  EXPECT_FALSE(SceneObject::Find("chest/ready"));
}

}  // namespace
}  // namespace vosk
