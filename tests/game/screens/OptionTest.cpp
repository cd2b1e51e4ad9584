/*
 * Exercises the options popup in town, during a wave and on a trip: its switches and language, the
 * credits, the hidden test panel, and pausing and leaving. The fixture's helpers bring the game to
 * the state a test needs, and the tests then tap controls and read the rules, the record and the
 * time scale. Several tests close the popup in different ways, because leaving it must restore the
 * button and the game speed whichever way is taken.
 */
#include <filesystem>

#include "game/battle/DeployManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/SoundManager.h"
#include "game/screens/PopupOption.h"
#include "support/RecordTest.h"
#include "support/TripPilot.h"

namespace vosk {
namespace {

class OptionTest : public RecordTest {
 protected:
  static PopupOption& Options() { return *FindComponent<PopupOption>(); }
  // Taps in quick succession and then waits 1.1 seconds, long enough for the counting window to
  // run out. Two calls in a row therefore do not add up: four taps and then one are not five.
  void Knock(int times) {
    for (int i = 0; i < times; ++i) game->Tap("ClickCheat");
    game->Wait(1.1);
  }
  void OpenPanel() {
    EnterTown({"TESTMODE=true"});
    Tap("ClickOption");
    Knock(5);
  }
  // Handing the record to the managers anew brings the check-in up.
  void TapAndDismiss(const std::string& control) {
    // Needs a popup to be open after the tap, since at(0) throws on an empty list. The options
    // popup normally sees to that.
    Tap(control);
    if (Popups().at(0) == "daily_check") Tap("Close");
  }
  void StartFastWave() {
    EnterTown({"TESTMODE=true"});
    Record().dragTutorial = true;
    Tap("ClickBattle");
    game->Wait(2);
    // The first tap leads to the deployment and this one starts the wave.
    Tap("ClickBattle");
    Tap("ClickGameSpeed");
    // Double speed alone is not enough: the tests go on to pause the wave, so the pause must be
    // ready too.
    game->WaitUntil([] { return Time::Scale() == 2 && Rules().gameUIManager->isPauseReady; });
    ASSERT_EQ(Time::Scale(), 2);
  }
};

TEST_F(OptionTest, TheSwitchesAndTheLanguageOutlastARestart) {
  EnterTown();
  Tap("ClickOption");
  EXPECT_TRUE(Options().localPushOffObj->ActiveSelf());
  // The order matters: ClickLocale opens the choice of languages that ClickLocaleKR is picked
  // from, and from then on the texts are Korean.
  for (const char* control : {"ClickSound", "ClickPush", "ClickGrayScale", "ClickLocale", "ClickLocaleKR"})
    Tap(control);
  EXPECT_TRUE(game->Shows("설정"));
  EXPECT_FALSE(game->CanTap("ClickLocaleEN"));

  // The checks after the restart read the sound, push, filter and language from what was saved,
  // not from the popup that made the changes.
  ComeBack();
  Tap("ClickOption");
  EXPECT_TRUE(SoundManager::Instance().GetMuteEffect());
  EXPECT_TRUE(Options().muteObj->ActiveSelf());
  EXPECT_FALSE(Options().localPushOffObj->ActiveSelf());
  EXPECT_EQ(Rules().ScreenColor(), 1);
  EXPECT_TRUE(game->Shows("설정"));
  EXPECT_TRUE(ShowsText("option_filter_1")) << "the filter in use";
  // One tap before the restart set filter 1, so one more must lead to filter 2, going on from the
  // saved value.
  Tap("ClickGrayScale");
  EXPECT_TRUE(ShowsText("option_filter_2"));
  Tap("ClickLocale");
  EXPECT_TRUE(Options().localeCurrentObjKR->IsActive() && !Options().localeCurrentObjEN->IsActive());
  Tap("ClickLocaleEN");
  Tap("ClickLocale");
  EXPECT_TRUE(!Options().localeCurrentObjKR->IsActive() && Options().localeCurrentObjEN->IsActive());
  for (const char* control : {"CloseSelectLocale", "ClickCredits"}) Tap(control);
  EXPECT_TRUE(game->Shows("Libraries"));
}

// The names of works and licences stand as they are; the words around them are the player's language.
TEST_F(OptionTest, TheCreditsSayInKoreanWhatIsNoName) {
  // Set before the town is entered, so the game starts in Korean instead of being switched on the
  // way.
  options.language = "ko";
  EnterTown();
  for (const char* control : {"ClickOption", "ClickCredits"}) Tap(control);
  EXPECT_TRUE(game->Shows("SQLite"));
  EXPECT_TRUE(ShowsText("credits_public_domain"));
  EXPECT_FALSE(game->Shows("Public domain"));
}

TEST_F(OptionTest, TheOptionButtonWorksAgainHoweverTheOptionsGo) {
  EnterTown();
  // The popup's own button, the back key and a close from the manager take different paths, and
  // the option button has to work after each of them.
  const Action ways[] = {[&] { Tap("Close"); }, [&] { game->Back(); }, [] { PopupManager::Instance().CloseAll(); }};
  Tap("ClickOption");
  for (const Action& leave : ways) {
    leave();
    Tap("ClickOption");
    EXPECT_EQ(Popups(), Names{"option"});
  }
}

TEST_F(OptionTest, OnlyFiveQuickTapsInTestModeRevealThePanel) {
  EnterTown();
  Tap("ClickOption");
  // Five quick taps are enough in number, but test mode is still off, so they must not count.
  Knock(5);
  Rules().TESTMODE = true;
  Knock(4);
  Knock(1);
  EXPECT_FALSE(game->CanTap("ClickStageUp"));

  // A window that the closing cuts short must neither count on nor block the next.
  game->Tap("ClickCheat");
  Tap("Close");
  Tap("ClickOption");
  // With the tap left over from before the closing these would make five, so the panel must stay
  // hidden.
  Knock(4);
  EXPECT_FALSE(game->CanTap("ClickStageUp"));
  Knock(5);
  // The wave is already 1 and must not drop below it; the step up then gives 2.
  Tap("ClickStageDown");
  EXPECT_EQ(Record().currentWaves, 1);
  Tap("ClickStageUp");
  EXPECT_EQ(Record().currentWaves, 2);

  // The panel is not remembered: a popup opened again starts without it.
  Tap("Close");
  Tap("ClickOption");
  EXPECT_FALSE(game->CanTap("ClickStageUp"));
}

TEST_F(OptionTest, ThePanelsControlsReachTheirRules) {
  OpenPanel();
  const std::pair<const char*, Cheat::Type> switches[] = {
      {"ClickCheatExplore", Cheat::Type::EXPLORE},
      {"ClickCheatCharacterUnlock", Cheat::Type::CHARACTER_ALL_UNLOCK},
      {"ClickCheatTestBattle", Cheat::Type::TEST_BATTLE},
      {"ClickCheatChargeAllMechanic", Cheat::Type::ALL_MECHANIC_CHARGE},
      {"ClickCheatATKBuff", Cheat::Type::ATK_BUFF},
      {"ClickCheatHPBuff", Cheat::Type::HP_BUFF}};
  for (const auto& [control, cheat] : switches) {
    TapAndDismiss(control);
    EXPECT_TRUE(Rules().IsCheat(cheat)) << control;
  }

  // Each control is paired with a function that reads what it should raise. The value is taken
  // before and after the tap, so the size of the gift does not matter.
  const std::pair<const char*, int (*)()> gifts[] = {
      {"gifts/2_3", [] { return Record().hasCharacterItems[CharacterItemType::HP][3]; }},
      {"gifts/2", [] { return Record().hasSkill[SkillType::PIG]; }},
      {"ClickResourceCharge", [] { return Rules().GetResource(Resource::Type::IRON); }},
      {"ClickCharacterUpgrade", [] { return Record().characterDatas.at(101)->level; }},
      {"ClickCheatBuildingLevelup", [] { return Record().buildingDatas.at(1)->level; }}};
  for (const auto& [control, count] : gifts) {
    const int before = count();
    TapAndDismiss(control);
    EXPECT_GT(count(), before) << control;
  }

  // Tapped without dismissing, because the check-in that follows the fresh start is itself what is
  // checked.
  Tap("ClickInitialize");
  EXPECT_EQ(Record().currentWaves, 1);
  EXPECT_EQ(Popups(), Names{"daily_check"});
}

// The barricade's hit points, among others, are tabled only up to the last level.
TEST_F(OptionTest, TheBuildingLevelUpStopsAtTheLastLevel) {
  EnterTownWith(TownAt(GameManager::maxHqLevel), {"TESTMODE=true"});
  Tap("ClickOption");
  Knock(5);
  TapAndDismiss("ClickCheatBuildingLevelup");
  EXPECT_EQ(Record().buildingDatas.at(1)->level, GameManager::maxHqLevel);
  Tap("Close");
  // Going on to the deployment shows that the town still works after the refused level-up.
  Tap("ClickBattle");
  game->Wait(2);
  EXPECT_TRUE(DeployManager::Instance().IsShown());
}

TEST_F(OptionTest, ATestRecordIsLoadedOnlyWhenItIsWhole) {
  OpenPanel();
  // Remembers the running record and expects the same one after the tap, so a failed load must not
  // replace it. The wait at the end lets the message go, or the next call could take the old one
  // for its own.
  const auto expectRefusal = [&] {
    const auto running = Rules().playerData;
    Tap("ClickLoadTest");
    EXPECT_TRUE(game->Shows(TextManager::Get("cheat_no_record")));
    EXPECT_EQ(Rules().playerData, running);
    game->Wait(3);
  };
  // Nothing has been saved yet, so this is the case of a missing record.
  expectRefusal();

  Record().coin = 77;
  Tap("ClickSaveTest");
  // Changed after the save, so that 77 can come back only from the loaded record.
  Record().coin = 5;
  TapAndDismiss("ClickLoadTest");
  EXPECT_EQ(Record().coin, 77);

  // Cuts the saved file to 100 bytes. It still exists but is no longer whole, and must be refused
  // like a missing one.
  std::filesystem::resize_file(dataFolder.Path() + "/data/player1.txt", 100);
  expectRefusal();
}

TEST_F(OptionTest, APausedWaveGetsItsSpeedBackHoweverThePauseGoes) {
  StartFastWave();
  // The wave ran at double speed before the pause, so each way out must bring back 2 and not the
  // normal 1. That also readies the wave for the next round.
  const Action ways[] = {[&] { Tap("resume"); }, [&] { game->Back(); }, [] { PopupManager::Instance().CloseAll(); }};
  for (const Action& leave : ways) {
    Tap("ClickOption");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Says("current_battle_state", Record().currentWaves));
    leave();
    EXPECT_EQ(Time::Scale(), 2);
  }
}

TEST_F(OptionTest, LeavingAWaveGivesItsCoinsBack) {
  StartFastWave();
  // What the player held before the wave: the coins now less those earned in it. With 100 held and
  // 3 of them earned, 97 must be left in the end, even though another coin is added below.
  const int coin = Record().coin - Rules().gameUIManager->GetBattleGetCoin();
  Rules().ChargeCoin(1);
  Rules().gameUIManager->ChargeCoin();
  Tap("ClickOption");
  Tap("footer/town");
  game->Wait(3);
  EXPECT_EQ(game->State()["battle"], false);
  // Back in town the time runs at normal speed, although the wave was at 2 and then paused at 0.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Record().coin, coin);
}

TEST_F(OptionTest, APausedTripGoesOnOrHome) {
  EnterTown({"TESTMODE=true"});
  TripPilot(*game).SetOut(1, {101});
  // The trip cannot be paused from its first moment, so the option button is tapped once it is
  // ready.
  game->WaitUntil([] { return Rules().gameUIManager->isPauseReady; });
  Tap("ClickOption");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Says("current_explore_state", Rules().GetCurrentExploreName()));
  Tap("resume");
  EXPECT_EQ(Time::Scale(), 1);

  Tap("ClickOption");
  Tap("footer/town");
  // Checked straight after the tap, before waiting for the town, because the time in between is
  // what matters here.
  EXPECT_FALSE(Rules().gameUIManager->isPauseReady) << "the trip can be paused again while the town loads";
  EXPECT_TRUE(game->WaitUntil([] { return Rules().CurrentScene() == GameManager::Scene::TOWN; }));
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace vosk
