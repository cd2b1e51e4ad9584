/*
 * Plays through the HUD as a player would and checks what it offers and shows: the buttons of each
 * view, popups and pauses, package offers, and the results of waves and trips. Most tests enter
 * the town first, then either tap buttons by the name of their handler or call the HUD directly to
 * reach a state quickly. Player record, GameManager and BattleManager hold the state behind the
 * screen, and tests set it up there. The waits give camera, intro and loading time to finish,
 * since taps before that may be ignored.
 */
#include "PresentationTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ZombieManager.h"
#include "game/foundation/Names.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/RewardItem.h"
#include "game/units/Character.h"
#include "game/units/HPObject.h"
#include "platform/Preferences.h"
#include "support/TripPilot.h"

namespace vosk {

namespace {

class HudTest : public PresentationTest {
 protected:
  // Expects to start in the town. The first tap leads to the line, where the same button starts
  // the wave, so the camera has to arrive before the second. The last wait covers the intro.
  void StartWave() {
    Record().dragTutorial = true;
    Tap("ClickBattle");
    game->Wait(1.5);
    Tap("ClickBattle");
    game->Wait(3);
  }
  // Which of the view's buttons can be tapped.
  Names Buttons() const {
    // The names come in the order of this list, not of the screen, so expected values have to keep
    // to it.
    Names found;
    for (const char* name : {"ClickShopButton", "ClickExplore", "ClickBattle", "ClickTown", "ClickDeploy",
                             "ClickRepair", "ClickSkill", "ClickGameSpeed"}) {
      // Skips the first five characters: "ClickTown" becomes "Town".
      if (game->CanTap(name)) found.push_back(name + std::string("Click").size());
    }
    return found;
  }
};

// Digits are cut off, not rounded: 1999 is 1.99K, where rounding would claim 2K. At most three
// digits stay before and after the point together unless the whole part is longer, and zeros at
// the end go, so 10'050 is 10K. M is the largest unit, hence 2147M for the largest int.
TEST(HudAmountTest, ShortFormsRoundDown) {
  const std::pair<int, const char*> cases[] = {
      {-5, "-5"},          {999, "999"},         {1000, "1K"},          {1050, "1.05K"},         {1150, "1.15K"},
      {1999, "1.99K"},     {10'050, "10K"},      {99'999, "99.9K"},     {999'999, "999K"},       {1'000'000, "1M"},
      {1'500'000, "1.5M"}, {9'999'999, "9.99M"}, {100'000'000, "100M"}, {2'147'483'647, "2147M"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(GameUIManager::GetResourceNum(amount), text);
}

TEST_F(HudTest, ASecondTapOnTheTitleAndTheBackKeyDoNothingWhileTheTownLoads) {
  Launch();
  // Looked up once, so that the second tap hits the same spot whatever has become of the button.
  const Vec2 title = game->Locate("ClickTitle");
  game->Tap(title);
  // The address serves as identity: had the second tap loaded the game again, the record would be
  // another object.
  const PlayerData* record = &Record();
  game->Tap(title);
  game->Back();
  EXPECT_EQ(&Record(), record);
  EXPECT_FALSE(PopupStack().HasPopup());
  game->Wait(3);
  EXPECT_EQ(GameManager::Instance().CurrentScene(), GameManager::Scene::TOWN);
  EXPECT_FALSE(game->Shows("Tap to start"));
}

TEST_F(HudTest, EachViewOffersItsOwnButtons) {
  EnterTown();
  Record().dragTutorial = true;
  EXPECT_EQ(Buttons(), (Names{"ShopButton", "Explore", "Battle"}));

  // The second tap comes while the camera is on its way.
  const Vec2 battle = game->Locate("ClickBattle");
  game->Tap(battle);
  game->Tap(battle);
  game->Wait(2);
  EXPECT_FALSE(BattleManager::Instance().isStartGame);
  EXPECT_EQ(Buttons(), (Names{"Battle", "Town"}));

  Tap("ClickBattle");
  EXPECT_FALSE(Hud().stageSelectObj->IsActive());
  game->Wait(3);
  // Town is gone: during a wave there is no direct way home.
  EXPECT_EQ(Buttons(), (Names{"Skill", "GameSpeed"}));
  Tap("ClickGameSpeed");
  EXPECT_TRUE(game->Shows("X2"));
  EXPECT_EQ(Preferences::Get().GetFloat("GAME_SPEED"), 2);

  BattleManager::Instance().FailWave(true);
  game->Wait(1);
  // The doubled speed belongs to the wave and must not carry on after it.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Buttons(), (Names{"Town", "Deploy"}));
  Tap("ClickDeploy");
  // Deploying after a lost wave clears the field of the zombies that won it.
  EXPECT_TRUE(BattleManager::Instance().zombieManager->currentZombies.empty());

  Tap("ClickTown");
  game->Wait(2);
  ClosePopups();
  EXPECT_EQ(Buttons(), (Names{"ShopButton", "Explore", "Battle"}));
}

TEST_F(HudTest, ARepairWithoutKitsLeadsToTheShopAndOneWithAKitBackToTheLine) {
  EnterTown();
  StartWave();
  // With its units dead, the line needs a repair, so the view below offers Repair where a line
  // that still stands offers Deploy.
  for (const Ref<HPObject>& unit : FindComponents<HPObject>()) {
    if (unit->side == Side::PLAYER && unit->Alive()) unit->Damage(1'000'000);
  }
  int& kits = Record().hasResources[Resource::Type::REPAIR_KIT];
  kits = 0;
  BattleManager::Instance().FailWave(true);
  game->Wait(1);
  ClosePopups();
  EXPECT_EQ(Buttons(), (Names{"Town", "Repair"}));
  // The button looks disabled but still takes taps, because a tap is what leads to the shop.
  EXPECT_TRUE(Hud().repairDisableObj->IsActive());

  Tap("ClickRepair");
  game->Wait(1);
  Tap("Next");
  EXPECT_EQ(Popups(), Names{"shop"});
  // Adds the kit while the shop is open; the button has to notice by the time the popups are
  // closed.
  GameManager::Instance().ChargeResource(Resource::Type::REPAIR_KIT, 1);
  ClosePopups();
  EXPECT_FALSE(Hud().repairDisableObj->IsActive());

  Tap("ClickRepair");
  game->Wait(3);
  // The repair used up the one kit.
  EXPECT_EQ(GameManager::Instance().GetResource(Resource::Type::REPAIR_KIT), 0);
  EXPECT_EQ(Buttons(), (Names{"Battle", "Town"}));
}

TEST_F(HudTest, TheKitButtonsGoByTheNamesOfTheirKits) {
  EnterTown();
  StartWave();
  for (const Resource::Type kit : {Resource::Type::HP_KIT, Resource::Type::MECHANIC_KIT}) {
    EXPECT_TRUE(game->Shows(ResourceName(kit))) << ResourceName(kit);
  }
}

TEST_F(HudTest, TheOptionButtonPausesAWaveAndOtherwiseOpensTheOptionsAlone) {
  EnterTown();
  // An open message must make way for the options, and the second click must not stack them twice.
  PopupStack().Message("in the way");
  Hud().ClickOption();
  Hud().ClickOption();
  EXPECT_EQ(Popups(), Names{"option"});
  ClosePopups();
  StartWave();
  Tap("ClickOption");
  EXPECT_EQ(Popups(), Names{"pause"});
  // During a wave the same button opens the pause, together with a warning about the wave.
  EXPECT_TRUE(ShowsText("pause_warning_wave"));
}

TEST_F(HudTest, APauseDuringTheIntroIsNotPausedAgain) {
  EnterTown();
  Record().dragTutorial = true;
  Tap("ClickBattle");
  Tap("ClickBattle");
  // The back key asks for a pause during the intro. Leaving and resuming the app then asks once
  // more, and the two requests may leave one popup between them.
  game->Back();
  game->Wait(2);
  game->Pause();
  game->Resume();
  EXPECT_EQ(Popups(), Names{"pause"});
  ClosePopups();
  // Closing the popup has to undo the pause fully: time runs again and another pause is possible.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Hud().isPauseReady);
}

TEST_F(HudTest, AnEarlierDayCanBeChosenOnTheLine) {
  EnterTown({"TESTMODE=true"});
  const int earlier = GameManager::Instance().GetStageSelectData().front().stage;
  // If the first day on offer were the current one, choosing it would prove nothing.
  ASSERT_NE(Record().currentWaves, earlier);
  Tap("ClickBattle");
  Tap("stage_0");
  EXPECT_EQ(Hud().battleText->text, fmt::format("Day {}", earlier));
  Tap("ClickStageSelect");
  // The button that opens the list of days also closes it.
  EXPECT_FALSE(game->CanTap("stage_0"));
}

TEST_F(HudTest, TheBoostBadgeGoesWithTheBoost) {
  EnterTown();
  GameManager::Instance().UseBoosting(2, 62);
  // Refreshes the badge at once; 62 seconds read 01:02.
  Hud().UpdateState(Record());
  EXPECT_TRUE(game->Shows("01:02"));
  // Moves the clock past the end of the boost. The short wait after it lets the HUD take notice.
  game->Skip(62);
  game->Wait(1.1);
  EXPECT_FALSE(Hud().resourceBoostingObj->IsActive());
}

TEST_F(HudTest, ThePackageOfferComesOnceARunAndAnExpiredPackageLeavesTheStrip) {
  EnterTown();
  GameManager& manager = GameManager::Instance();
  manager.OpenBeginnerPackage();
  ComeBack();
  // Asks for the offer again within the same run, and no popup may come of it. The package stays
  // within reach through its button in the strip.
  Hud().UpdatePackagePopup();
  EXPECT_FALSE(PopupStack().HasPopup());
  Tap("package_0");
  EXPECT_EQ(Popups(), Names{"sale_package"});
  EXPECT_EQ(GameManager::Instance().beginnerPackage.sale, 100);
  EXPECT_EQ(std::ranges::count(game->Texts(), "100%"), 1) << "its percent, and %";
  ClosePopups();

  game->Skip(GameManager::Instance().beginnerPackage.duration);
  game->Wait(1.1);
  EXPECT_FALSE(game->CanTap("package_0"));
}

TEST_F(HudTest, AWavesResultCountsTheCoinsThatArriveBehindIt) {
  EnterTown();
  for (int coin = 0; coin < 36; ++coin) Hud().ChargeCoin();
  Hud().ShowResult(true);
  // This coin arrives after the result is up. It has to raise the number in the row already shown,
  // 36 + 1, and not add a second row.
  Hud().ChargeCoin(&Hud().Object());
  EXPECT_EQ(Hud().rewardItemList->CurrentCount(), 1);
  EXPECT_EQ(Hud().rewardItemList->Object().GetComponentInChildren<RewardItem>()->amountText->text, "37");
}

TEST_F(HudTest, AResultWithNothingCollectedShowsItsCoinsAtNought) {
  EnterTown();
  // A result without coins still gets a coin row, which gives later coins a place to be counted.
  Hud().ShowResult(false);
  ASSERT_EQ(Hud().rewardItemList->CurrentCount(), 1);
  EXPECT_EQ(Hud().rewardItemList->Object().GetComponentInChildren<RewardItem>()->amountText->text, "0");
  Hud().ChargeCoin(&Hud().Object());
  EXPECT_EQ(Hud().rewardItemList->Object().GetComponentInChildren<RewardItem>()->amountText->text, "1");
}

TEST_F(HudTest, AFailedTripShowsNoStarsAndOnlyItsCoins) {
  EnterTown();
  Hud().SetExploreRemainTime(75, 2);
  // 75 seconds are 01:15. With two stars left, the objects at 0 and 1 are on and the one at 2 is
  // off.
  EXPECT_EQ(Hud().exploreRemainTime->text, "01:15");
  EXPECT_TRUE(Hud().exploreResultStarObjs[1]->ActiveSelf());
  EXPECT_FALSE(Hud().exploreResultStarObjs[2]->ActiveSelf());
  // A character found on the way, which a failed trip does not show.
  Hud().GetRewardItems(RewardType::CHARACTER, 105, 0, 1);
  Hud().ChargeCoin();
  Hud().ShowExploreResult(false);
  EXPECT_EQ(Hud().exploreRewardItemList->CurrentCount(), 1);
  EXPECT_FALSE(Hud().exploreResultStarObjs[0]->ActiveSelf());
}

TEST_F(HudTest, TheTripClockSaysForHowManyStarsItRunsAndWhenOneIsLost) {
  EnterTown();
  const auto says = [this](const std::string& text) { return game->Shows(text); };
  // Switched on by hand, since no trip is under way and its texts would not show.
  Hud().exploreCheckPointObj->SetActive(true);
  Hud().SetExploreRemainTime(90, 3);
  // The time is up but the number of stars has not changed yet, so no star may be reported lost.
  Hud().SetExploreRemainTime(0, 3);
  EXPECT_TRUE(says("Time left for 3 stars"));
  EXPECT_FALSE(says("Too slow for 3 stars! The clock now runs for 2 stars."));

  // A lower number of stars than before is what triggers the message. The clock then starts on the
  // time for the next star, so it can jump up from 0 to 44.
  Hud().SetExploreRemainTime(44, 2);
  EXPECT_TRUE(says("Time left for 2 stars"));
  EXPECT_TRUE(says("Too slow for 3 stars! The clock now runs for 2 stars.")) << "the clock went back up";
  Hud().SetExploreRemainTime(30, 1);
  EXPECT_TRUE(says("Time left for 1 star"));
  EXPECT_TRUE(says("Too slow for 2 stars! The clock now runs for 1 star."));
  // With the last star there is no lower one to run for, so a closing text takes the place of the
  // countdown.
  Hud().SetExploreRemainTime(0, 1);
  EXPECT_TRUE(says(TextManager::Get("trip_clock_over")));
}

TEST_F(HudTest, ATripsResultShowsEachFindAsItsOwnCardInTheOrderFound) {
  EnterTown();
  const auto cards = [] {
    Names shown;
    for (const auto& card : Hud().exploreRewardItemList->Object().GetComponentsInChildren<RewardItem>()) {
      shown.push_back(card->amountText->text);
    }
    return shown;
  };
  // Equal amounts and equal levels are included on purpose, since these are what a merging list
  // would join.
  for (const int coins : {60, 180, 60, 60}) Hud().GetRewardItems(RewardType::COIN, 0, 0, coins);
  for (const int level : {1, 1, 2, 1}) Hud().GetRewardItems(RewardType::CHARACTER_ITEM, 1, level, 1);
  for (int coin = 0; coin < 7; ++coin) Hud().ChargeCoin();
  Hud().ShowExploreResult(true);
  // Four coin finds, four items, and the seven single coins added up on one card at the end, nine
  // cards in all.
  EXPECT_EQ(cards(), (Names{"60", "180", "60", "60", "1", "1", "1", "1", "7"})) << "nothing merged";
  EXPECT_EQ(Hud().GetBattleRewardItemCount(), 9);

  Hud().exploreResultObj->SetActive(false);
  // A new trip has to forget the finds of the last one, or they would turn up in the results
  // below.
  Hud().ExploreStart();
  Hud().GetRewardItems(RewardType::COIN, 0, 0, 60);
  Hud().ShowExploreResult(false);
  EXPECT_EQ(cards(), Names{"0"}) << "a failure shows its coins alone";
  EXPECT_EQ(Hud().GetBattleRewardItemCount(), 1) << "a failure reports its coin line, empty or not";
  Hud().exploreResultObj->SetActive(false);
  Hud().ExploreStart();
  Hud().ShowExploreResult(true);
  EXPECT_EQ(cards(), Names{"0"});
}

TEST_F(HudTest, OnlyTheStarsThatWereWonSpringUpAndChime) {
  EnterTown();
  // The failure comes first, so that its count of no chimes is not mixed with the two of the
  // success.
  for (const bool clear : {false, true}) {
    Hud().exploreResultObj->SetActive(false);
    Hud().SetExploreRemainTime(75, 2);
    Hud().ShowExploreResult(clear);
    game->Wait(2);
    EXPECT_EQ(TimesPlayed("star"), clear ? 2 : 0);
  }
  // The spring has to settle at full size and not stop partway.
  EXPECT_EQ(Hud().exploreResultStarObjs[1]->LocalScale(), (Vec2{1, 1}));
}

TEST_F(HudTest, TheResultOfATripCannotBePaused) {
  EnterTown();
  TripPilot(*game).SetOut(1, {101, 102});
  // While no pause is possible, the absence of a popup would prove nothing.
  ASSERT_TRUE(game->WaitUntil([] { return Hud().isPauseReady; }));
  Hud().ShowExploreResult(true);
  game->Back();
  game->Pause();
  game->Resume();
  EXPECT_FALSE(PopupStack().HasPopup());

  Tap("ClickTown");
  game->Wait(3);
  // The block ends with the trip: back in the town the game can be paused again.
  EXPECT_TRUE(Hud().isPauseReady);
}

TEST_F(HudTest, NothingOfATripFollowsThePlayerHome) {
  EnterTown();
  TripPilot(*game).SetOut(1, {101, 102});
  Hud().ExploreStart();
  Hud().ShowWarning(true);
  const Ref<AudioSource> siren = Hud().GetComponent<AudioSource>();
  EXPECT_TRUE(siren->IsPlaying());

  Hud().ClickTown();
  // The siren must stop on leaving, long before the way home is over. The panel and the warnings
  // are checked after the arrival.
  game->Frames(2);
  EXPECT_FALSE(siren->IsPlaying());
  game->Wait(3);
  EXPECT_FALSE(Hud().exploreCheckPointObj->IsActive());
  for (const char* key : {"trip_warning", "trip_hurry"}) EXPECT_FALSE(game->Shows(TextManager::Get(key))) << key;
}

}  // namespace

}  // namespace vosk
