// What random play has run into, each in its shortest form.
#include "RoughTest.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "game/battle/BattleManager.h"
#include "support/TutorialPlayer.h"

namespace vosk {
namespace {

class MishapTest : public RoughTest {
 protected:
  // The record is stored between the launch and the entry, so that the town opens on it.
  void EnterBusyTown(const std::vector<std::string>& settings = {}) {
    Launch(settings);
    Store(BusyTown(6));
    game->EnterTown();
  }
};

TEST_F(MishapTest, TheButtonsOfABattleThatWasLeftAreDeafAsTheySlideAway) {
  EnterBusyTown();
  Tap("ClickBattle");
  Tap("ClickBattle");
  game->Wait(3);
  Tap("ClickOption");
  game->Tap("ClickTown");
  // Each button gets 0.2 seconds to become tappable and is passed over if it does not. Going deaf
  // is a fine outcome; what counts is the state of the town afterwards.
  for (const char* button : {"skills/pig", "ClickGameSpeed"}) {
    if (game->WaitUntil([&] { return game->CanTap(button); }, 0.2)) game->Tap(button);
  }
  game->Wait(4);
  EXPECT_TRUE(game->CanTap("ClickExplore"));
  // A tap on the speed button that still got through would show here.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MishapTest, AWaveThatEndsAsThePigsComeLeavesTheLineItsButtons) {
  EnterBusyTown();
  Tap("ClickBattle");
  Tap("ClickBattle");
  Tap("skills/pig");
  BattleManager::Instance().ClearWave();
  Tap("ClickDeploy");
  game->Wait(3);
  EXPECT_TRUE(game->CanTap("ClickTown"));
}

TEST_F(MishapTest, AClockSetBackDoesNotHoldTheTutorialUp) {
  Launch({"TUTORIAL=true"});
  TutorialPlayer pupil(*game);
  pupil.Begin();
  pupil.PlayUntil({1, 0});
  ASSERT_EQ(Record().buildingDatas.at(1)->state, Building::State::BUILDING);
  game->Pause();
  // One day back, in seconds. By the clock, the building under way now begins only tomorrow.
  game->Skip(-86'400);
  game->Resume();
  pupil.PlayUntil({2, 0});
}

TEST_F(MishapTest, ABuildingLetGoBehindAQuestionDoesNotStrandTheTutorial) {
  Launch({"TUTORIAL=true"});
  TutorialPlayer pupil(*game);
  pupil.Begin();
  pupil.PlayUntil({0, 2});
  game->Wait(2);
  const Vec2 skip = game->Locate("SkipTutorial");
  game->Press(game->Locate("Buildings/hq"));
  // A second finger, with id 1, taps the skip button while the first still holds the building.
  // Report counts y from the opposite edge to Locate: on a screen 1000 high, 100 becomes 900.
  for (const auto phase : {Touch::Phase::Began, Touch::Phase::Ended}) {
    Input::Get().Report({1, phase, {skip.x, Engine::Get().ScreenSize().y - skip.y}});
  }
  // Let go only now, when the question is already open.
  game->Release();
  Tap("ClickNo");
  pupil.PlayUntil({1, 0});
}

}  // namespace
}  // namespace vosk
