// What random play has run into, each in its shortest form.
#include "RoughTest.h"
#include "game/battle/BattleManager.h"

namespace vosk {
namespace {

class MishapTest : public RoughTest {
 protected:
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
  for (const char* button : {"skills/pig", "ClickGameSpeed"}) {
    if (game->WaitUntil([&] { return game->CanTap(button); }, 0.2)) game->Tap(button);
  }
  game->Wait(4);
  EXPECT_TRUE(game->CanTap("ClickExplore"));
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

}  // namespace
}  // namespace vosk
