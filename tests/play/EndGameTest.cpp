// At the end of the game nothing is left to reach, and no screen may ask the player for it.
#include <regex>

#include "engine/ui/Text.h"
#include "game/screens/BuildingScreenTest.h"
#include "game/screens/PopupBuildingHospital.h"
#include "game/screens/PopupBuildingProduct.h"
#include "support/EndGameTown.h"

namespace vosk {
namespace {

// Each test starts in the finished town. Unreachable searches the texts on screen for the wording
// of two messages, whatever numbers they were filled with.
class EndGameTest : public BuildingScreenTest {
 protected:
  void SetUp() override { EnterEndGameTown(); }

  // The texts on screen that ask for a level or for room that the town can no longer gain.
  std::vector<std::string> Unreachable() const {
    std::vector<std::string> found;
    for (const std::string& text : game->Texts()) {
      for (const char* key : {"not_enough_hq_level", "need_building_level"}) {
        if (std::regex_search(text, Asking(key))) found.push_back(text);
      }
    }
    return found;
  }

 private:
  // The text of that key, whatever fills its blanks.
  static std::regex Asking(const char* key) {
    // Special characters are escaped first and the blanks opened afterwards; the other way round,
    // the new .* would itself be escaped. Braces are left out of the escaping so that the blanks
    // survive it: "Level {0}." becomes "Level {0}\." and then "Level .*\.".
    const std::string words = std::regex_replace(TextManager::Get(key), std::regex(R"([.^$|()\[\]*+?\\])"), R"(\$&)");
    return std::regex(std::regex_replace(words, std::regex(R"(\{\d\})"), ".*"));
  }
};

TEST_F(EndGameTest, TheTownIsAtItsEndAndASurvivorStopsOneLevelAboveTheHeadquarters) {
  // The other tests rest on this state: no building has a next level, no wave is left and the iron
  // store is full.
  for (int type = 1; type <= 7; ++type) EXPECT_FALSE(Data(static_cast<Type>(type)).nextLevelData) << type;
  EXPECT_FALSE(Rules().GetZombieWaveData());
  EXPECT_TRUE(Rules().IsFullResource(Resource::Type::IRON));
  EXPECT_EQ(Rules().GetCurrentObstacleDatas().Count(), Buildings().MaxMechanic());
  EXPECT_EQ(TopSurvivorLevel(), Saved(Type::HQ).level + 1);
  EXPECT_EQ(Survivor(111).level, TopSurvivorLevel());
}

TEST_F(EndGameTest, NoBuildingsScreenAsksForWhatCannotBeReached) {
  for (int type = 1; type <= 7; ++type) {
    OpenScreen(static_cast<Type>(type));
    // A screen that failed to open would show no forbidden text either, and the next check would
    // pass for nothing.
    ASSERT_FALSE(Popups().empty()) << type;
    // Compared with an empty list instead of asking whether it is empty, so that a failure prints
    // the offending texts.
    EXPECT_EQ(Unreachable(), std::vector<std::string>{}) << Popups().front();
    ClosePopups();
  }
}

TEST_F(EndGameTest, ASurvivorAtTheTopReadsAsTheTopAndTheTapAsksForNothing) {
  OpenScreen(Type::HQ);
  EXPECT_TRUE(game->Shows("MAX Level"));
  Tap("ClickLevelup");
  // Only the headquarters screen is open after the tap, so no further popup has come up.
  EXPECT_EQ(Popups(), Names{"hq"});
  EXPECT_EQ(Unreachable(), std::vector<std::string>{});
}

TEST_F(EndGameTest, AFullWarehouseAtItsTopIsNotToBeUpgraded) {
  const Ref<PopupBuildingProduct> screen = PopupManager::Instance().Open<PopupBuildingProduct>("building_product");
  screen->SetData(Buildings().GetData(Type::MINE));
  game->Wait(0.5);
  Survivor(101).working = 0;
  Tap("free/list/view/rows/SurvivorCard_0");
  game->Wait(3);
  // The full store still has to be explained and the mine must not start work, but an upgrade may
  // not be offered.
  EXPECT_FALSE(game->Shows("Upgrade it"));
  EXPECT_TRUE(Hears(TextManager::Get("not_enough_warehouse")));
  EXPECT_EQ(Saved(Type::MINE).state, State::COMPLETE);
}

TEST_F(EndGameTest, AHospitalWithNobodyInBedShowsItsClockAtZero) {
  OpenScreen(Type::HOSPITAL);
  const Text& clock = *FindComponent<PopupBuildingHospital>()->totalRemainTimeText;
  EXPECT_TRUE(clock.IsActive());
  EXPECT_EQ(clock.text, "00:00:00");

  ClosePopups();

  // The second half shows that the clock does run once someone is being healed, so the zero above
  // is not just a fixed text. The component is looked up again because the earlier reference
  // belongs to the closed screen.
  Survivor(101).currentHp = 1;
  OpenScreen(Type::HOSPITAL);
  Tap("wounded/list/view/rows/SurvivorCard_0");
  Tap("HealTime");
  EXPECT_NE(FindComponent<PopupBuildingHospital>()->totalRemainTimeText->text, "00:00:00");
}

}  // namespace
}  // namespace vosk
