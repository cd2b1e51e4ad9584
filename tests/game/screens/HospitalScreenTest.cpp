/*
 * Follows wounded survivors through the hospital: from the wounded list into a bed or the queue,
 * and on to health by time, food, packs, coins or a video. Most tests wound survivors through
 * OpenWithWounded and send them off with Treat, then compare the popups with the saved record.
 * Game time keeps running during the waits, so prices and remaining times are read close to the
 * tap that uses them.
 */
#include "engine/ui/Text.h"
#include "game/screens/BuildingScreenTest.h"
#include "game/screens/CharacterBedList.h"
#include "game/screens/PopupBuildingHospital.h"
#include "game/screens/PopupCoinComplete.h"

namespace vosk {
namespace {

// Its hospital has two beds.
class HospitalScreenTest : public BuildingScreenTest {
 protected:
  // The wounds are set before the screen opens, because the list is filled when it is drawn and
  // does not notice later changes by itself.
  void OpenWithWounded(std::initializer_list<int> ids) {
    for (const int id : ids) Survivor(id).currentHp = 1;
    OpenScreen(Type::HOSPITAL);
  }
  // Takes the first row of the wounded list. A patient sent to a bed or the queue leaves that
  // list, so repeated calls work through the wounded in turn; after a refusal the same one is
  // still first.
  void Treat(const std::string& how) {
    Tap("wounded/list/view/rows/SurvivorCard_0");
    Tap(how);
  }
  // Compares the saved hit points with the full value from the roster, so a survivor who is merely
  // better does not count as well.
  static bool IsWell(int id) { return Survivor(id).currentHp == CharacterManager::Instance().GetData(id)->statData.hp; }
};

TEST_F(HospitalScreenTest, BedsCostFoodAndTheRestQueueForNothing) {
  OpenWithWounded({101, 102, 103, 104});
  // Beds count from 0, so 2 asks for the level that brings the third bed, the first one still
  // missing.
  EXPECT_TRUE(game->Shows("Lv." + std::to_string(Buildings().GetBedSlotLevel(2))));
  for (int i = 0; i < 4; ++i) Treat("HealTime");
  // The first two patients take beds 0 and 1 and pay their food. The other two, 103 and 104, join
  // the queue and pay nothing.
  EXPECT_EQ(Rules().GetResource(Stock::FOOD), 2000 - Buildings().GetBedUseFood(0) - Buildings().GetBedUseFood(1));
  EXPECT_EQ(Record().healWaitCharacters, (List<int>{103, 104}));

  // This takes 103 out of the queue again, which is why a day later 104 has been healed from the
  // queue and 103 is still hurt.
  Tap("queue/list/view/rows/SurvivorCard_0");
  EXPECT_EQ(Record().healWaitCharacters, List<int>{104});

  ComeBack(DateTime::kDay);
  OpenScreen(Type::HOSPITAL);
  EXPECT_EQ(Popups(), Names{"hospital"}) << "the first draw reports nothing";
  EXPECT_TRUE(IsWell(101) && IsWell(102) && IsWell(104));
  EXPECT_FALSE(IsWell(103));
}

TEST_F(HospitalScreenTest, AnEmptyPlaceInTheQueueChangesNothingButDrawsTheScreenAnew) {
  OpenWithWounded({101, 102, 103});
  for (int i = 0; i < 3; ++i) Treat("HealTime");
  ASSERT_EQ(Record().healWaitCharacters, List<int>{103});
  const PopupBuildingHospital& screen = *FindComponent<PopupBuildingHospital>();
  ASSERT_EQ(screen.characterSelectList->CurrentCount(), 0);

  Survivor(104).currentHp = 1;  // hurt behind the screen
  // The queue holds 103 in row 0, so row 1 is an empty place. Tapping it leaves the queue alone,
  // but the redraw brings the newly hurt 104 into the list.
  Tap("queue/list/view/rows/SurvivorCard_1");
  EXPECT_EQ(Record().healWaitCharacters, List<int>{103});
  EXPECT_EQ(screen.characterSelectList->CurrentCount(), 1);
}

// The back key pressed again while the screen shrinks away.
TEST_F(HospitalScreenTest, ASecondCloseWhileHidingStartsTheHideAgainAndLeavesOnce) {
  OpenScreen(Type::HOSPITAL);
  const float hide = FindComponent<PopupBuildingHospital>()->hideDuration;
  ASSERT_GT(hide, 0);
  PopupManager::Instance().ClosePopup();
  // The second close comes at 0.6 of the hide time and starts it again, so the end moves from 1.0
  // to 1.6. At 1.2 the screen must still be there, and at 2.2 it must be gone.
  game->Wait(hide * 0.6);
  PopupManager::Instance().ClosePopup();
  game->Wait(hide * 0.6);
  EXPECT_EQ(Popups(), Names{"hospital"}) << "still on its second way out";
  game->Wait(hide);
  EXPECT_EQ(Popups(), Names{});
  // Nothing is left to close, so the second close did not leave another one pending.
  EXPECT_FALSE(PopupManager::Instance().ClosePopup());
}

TEST_F(HospitalScreenTest, TheLastHealClosesTheScreenOnlyWhenNobodyIsLeftToTreat) {
  // Two points short keeps the heal brief enough to wait for, within the 60 second limit below.
  for (const int id : {101, 102}) Survivor(id).currentHp -= 2;
  OpenScreen(Type::HOSPITAL);
  Treat("HealTime");
  ASSERT_TRUE(game->WaitUntil([] { return IsWell(101); }, 60));
  // Survivor 102 is still wounded, so the screen has to stay open after the first heal.
  EXPECT_EQ(Popups(), Names{"hospital"});
  Treat("HealTime");
  ASSERT_TRUE(game->WaitUntil([] { return IsWell(102); }, 60));
  game->Wait(3);
  EXPECT_EQ(Popups(), Names{"message"});
  EXPECT_TRUE(ShowsText("complete_heal"));
}

TEST_F(HospitalScreenTest, TreatmentNeedsFoodOrAPack) {
  // Replaces the whole stock, which leaves no food at all and a single pack.
  Record().hasResources = {{Stock::HP_PACK, 1}};
  OpenWithWounded({101, 102});
  Treat("HealTime");
  EXPECT_TRUE(Hears(TextManager::Format("not_enough_resource", "Food")));
  EXPECT_FALSE(Rules().IsHealCharacter(101));
  Treat("HealItem");
  EXPECT_TRUE(IsWell(101));
  // The one pack went to 101, so this second try heals nobody and the stock stays at 0, not below.
  Treat("HealItem");
  EXPECT_FALSE(IsWell(102));
  EXPECT_EQ(Rules().GetResource(Stock::HP_PACK), 0);

  // The question is still up when the screen is closed, and opening the screen again must not
  // bring it back.
  ASSERT_TRUE(game->CanTap("CloseAskObj"));
  ClosePopups();
  OpenScreen(Type::HOSPITAL);
  EXPECT_FALSE(game->CanTap("CloseAskObj"));
}

TEST_F(HospitalScreenTest, CoinsHealTheBedsAndTheQueueAtOnce) {
  OpenWithWounded({101, 102, 103});
  EXPECT_TRUE(ShowsText("hospital_no_patient")) << "on the grey buttons";
  Tap("ClickCoinComplete");
  EXPECT_EQ(Popups(), Names{"hospital"}) << "no bed is taken";
  for (int i = 0; i < 3; ++i) Treat("HealTime");

  // The coins are taken away once the patients are in place, so the refusal comes after the
  // question has been answered with yes.
  Record().coin = 0;
  Tap("ClickCoinComplete");
  Tap("ClickYes");
  EXPECT_TRUE(ShowsText("not_enough_coin"));
  Tap("Close");

  Record().coin = 5000;
  Tap("ClickCoinComplete");
  // The price falls as the patients heal, so it is worked out just before the yes that pays it.
  const int cost = Buildings().GetCoinCompleteCost(Rules().GetHealTotalTime());
  Tap("ClickYes");
  EXPECT_EQ(Record().coin, 5000 - cost);
  // Survivor 103 was in the queue and not in a bed, so this shows that the payment covers both.
  EXPECT_TRUE(IsWell(101) && IsWell(103));
  EXPECT_EQ(Popups(), Names{"message"});
  EXPECT_TRUE(ShowsText("complete_heal"));
  Tap("Close");
  EXPECT_EQ(Popups(), Names{});
}

TEST_F(HospitalScreenTest, TheQuestionOfHealingAllFollowsThePriceAndAYesPaysWhatItShows) {
  OpenWithWounded({101, 102});
  Treat("HealTime");
  Treat("HealTime");
  const int asked = Buildings().GetCoinCompleteCost(Rules().GetHealTotalTime());
  // The price needs room to fall and still cost something, or the comparison below would prove
  // nothing.
  ASSERT_GT(asked, 1);
  Tap("ClickCoinComplete");
  EXPECT_TRUE(Says("use_coin_for_heal", asked));

  // Just over a minute of healing lowers the price while the question stays open. Its text must
  // follow, and the yes must take the new amount, not the one first asked.
  game->Wait(61);
  const int now = Buildings().GetCoinCompleteCost(Rules().GetHealTotalTime());
  ASSERT_LT(now, asked);
  EXPECT_TRUE(Says("use_coin_for_heal", now));
  EXPECT_FALSE(game->Shows(TextManager::Format("use_coin_for_heal", asked)));
  Tap("ClickYes");
  EXPECT_EQ(Record().coin, 5000 - now);
}

TEST_F(HospitalScreenTest, EachWayToHealSaysWhatItTakes) {
  OpenWithWounded({101, 102, 103});
  EXPECT_TRUE(ShowsText("character_state_wait") && game->Shows(std::to_string(Buildings().GetBedUseFood(1))));
  const auto wounded = CharacterManager::Instance().GetData(101);
  Tap("wounded/list/view/rows/SurvivorCard_0");
  EXPECT_TRUE(game->Shows(Util::GetTimeString(Buildings().GetHealRemainTime(*wounded, Util::CurrentTime()))));
  EXPECT_TRUE(game->Shows(std::to_string(Buildings().GetBedUseFood(0))) && !ShowsText("hospital_bed_queue"));
  // Survivor 101 is already selected, so the button is tapped directly. Treat would tap the row
  // again first.
  Tap("HealTime");
  Treat("HealTime");

  // Found by its path in the scene, so that the figure on the button itself is checked and not the
  // same number somewhere else.
  const Ref<SceneObject> price = SceneObject::Find("finish/face/price/cost");
  ASSERT_TRUE(price && price->IsActive());
  EXPECT_EQ(price->GetComponent<Text>()->text,
            Util::GroupDigits(Buildings().GetCoinCompleteCost(Rules().GetHealTotalTime())));
  Tap("wounded/list/view/rows/SurvivorCard_0");
  EXPECT_TRUE(ShowsText("hospital_bed_queue")) << "with both beds taken";
  EXPECT_FALSE(FindComponent<PopupBuildingHospital>()->bedTimeObj->IsActive())
      << "the wait is longer than the time in bed";
}

TEST_F(HospitalScreenTest, AVideoShortensEveryHealAndThenHasToWait) {
  Buildings().advertiseFastTime = 30;
  OpenWithWounded({101, 102});
  for (int i = 0; i < 2; ++i) Treat("HealTime");
  // The second bed is watched, to show that the video helps more than the first patient.
  const TimeStamp start = Record().bedDatas[1]->startTime;
  for (int i = 0; i < 2; ++i) {
    Tap("FastShowRewardVideo");
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("FastShowRewardVideo"); }, 40));
    game->Wait(0.5);
    // Both rounds expect the same value. The first video moves the start back by 30 seconds, say
    // from 1000 to 970, and the second tap has to leave it at 970.
    EXPECT_EQ(Record().bedDatas[1]->startTime, start - 30);
    EXPECT_FALSE(ShowsText("view_advertise"));
  }
}

TEST_F(HospitalScreenTest, PatientRowsShowTheirPriceAndCountDown) {
  // Builds a small prefab for this test, with the row components and texts that the checks below
  // read.
  Content::Get().AddTemplates(R"(
Test/rows:
  extends: Prefabs/UI/SurvivorCard
  HealingCharacterListItem: {extends: CharacterListItem, healingRemainTime: time, remainTime: 2}
  /time: {Text: {}}
  /price: {Text: {}, Image: {}, CharacterHospitalItem: {bedImage: ., coinText: .}}
)",
                              "rows.yaml");
  const Ref<SceneObject> rows = Instantiate("Test/rows", &PopupManager::Instance().Object());
  const auto survivor = CharacterManager::Instance().GetData(101);
  const auto price = rows->GetComponentInChildren<CharacterHospitalItem>();
  price->SetData(survivor);
  // At full health there is nothing to pay, so the word for free stands in place of a number. Once
  // the survivor is hurt, the same row must show a price that can be parsed.
  EXPECT_EQ(price->coinText->text, TextManager::Get("free"));
  Survivor(101).currentHp = 1;
  price->SetData(survivor);
  EXPECT_EQ(Util::ParseInt(price->coinText->text),
            Buildings().GetCoinCompleteCost(Buildings().GetHealTotalTime(*survivor)));

  const auto healing = rows->GetComponent<HealingCharacterListItem>();
  healing->SetData(survivor);
  // The countdown starts at 2 seconds. After 1.5 there is half a second left, which shows as
  // 00:00:01 because it is rounded up; after 2.5 it has run out.
  game->Wait(1.5);
  EXPECT_EQ(healing->healingRemainTime->text, "00:00:01");
  game->Wait(1);
  EXPECT_EQ(healing->healingRemainTime->text, TextManager::Get("complete"));
}

TEST_F(HospitalScreenTest, TheOfferForOnePatientChargesAndHealsNothing) {
  Survivor(101).currentHp = 1;
  PopupManager::Instance().Open<PopupCoinComplete>("coin_complete")->SetData(CharacterManager::Instance().GetData(101));
  Tap("ClickCoinComplete");
  // The tap closes the offer, while the coins and the wound stay as they were.
  EXPECT_EQ(Popups(), Names{});
  EXPECT_EQ(Record().coin, 5000);
  EXPECT_FALSE(IsWell(101));
}

}  // namespace
}  // namespace vosk
