/*
 * Drives a late battle and a crowded town through their heaviest moments and compares the texture
 * memory of the frames drawn with one limit. Each check first puts screens, zombies and effects on
 * stage, then lets Peak run the game for a while and keep the largest figure. The scenes build on
 * one another: the battle test goes from the picker to the warning to the result without starting
 * over, so the order of its steps matters.
 */
#include "BattleFixture.h"
#include "engine/content/Content.h"
#include "engine/graphics/Graphics.h"
#include "game/presentation/PopupDialogue.h"
#include "game/presentation/PopupManager.h"
#include "game/screens/PopupLevelup.h"
#include "game/town/BuildingObject.h"
#include "game/town/TownManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {
namespace {

// In megabytes of 2^20 bytes, the unit Peak returns.
constexpr double kBudget = 96;

class TextureBudgetTest : public BattleFixture {
 protected:
  // The most megabytes that a frame of the next seconds uses.
  double Peak(double seconds = 1) {
    // The game moves on while it is measured, so a call also uses up that much of the battle. Ten
    // additions of 0.1 stay just below 1 in floating point, so the default takes eleven samples;
    // what shows only between two samples is not seen.
    std::size_t most = 0;
    for (double time = 0; time < seconds; time += 0.1) {
      game->Wait(0.1);
      most = std::max(most, Graphics::Get().BuildDrawList().textureBytes);
    }
    return static_cast<double>(most) / (1 << 20);
  }

  static void OpenStory() { PopupManager::Instance().Open<PopupDialogue>("dialogue")->SetData(List<DialogueData>(1)); }
};

TEST_F(TextureBudgetTest, ALateBattleStaysWithinItUnderEveryOverlay) {
  EnterRichTown();
  OpenLine();
  Tap("2_0");
  Tap("2_0");
  ASSERT_TRUE(game->CanTap("SurvivorCard_0"));
  EXPECT_LT(Peak(), kBudget) << "the picker";
  Tap("SurvivorCard_0");

  StartWave();
  // One of each kind stands on the field together, so the pictures of the whole table count in the
  // same frames.
  for (const auto& kind : Rules().gameData->zombieDatas) {
    Spawn(kind->path, {11, 0})->GetHPObj()->SetHP(kDummyHp, 1);
  }
  for (const SkillType skill : {SkillType::PIG, SkillType::AIR_DROP, SkillType::GROUND_FLAME}) Battle().Skill(skill);
  EXPECT_LT(Peak(3), kBudget) << "the warning";

  Battle().FailWave(true);
  OpenStory();
  EXPECT_LT(Peak(), kBudget) << "a story over the result";
}

TEST_F(TextureBudgetTest, TheTownStaysWithinItUnderAStackOfScreens) {
  EnterRichTown();
  // Whatever may be about: strays, and the effects of a finished building or a healed survivor.
  for (const std::string kind : {"zombie_normal", "zombie_fat", "zombie_land"}) {
    Instantiate("Prefabs/Town/zombies/" + kind)->SetActive(true);
  }
  // The story goes on top of whatever screen the caller has just opened, so screen and story are
  // measured together. Closing the popups afterwards keeps one building's screen from adding to
  // the next one's figure.
  const auto expectWithin = [&](const std::string& screen) {
    OpenStory();
    Battle().PlayEffect("repair", {});
    EXPECT_LT(Peak(), kBudget) << screen;
    ClosePopups();
  };
  for (const auto& [type, building] : TownManager::Instance().buildingObjects) {
    building->OpenPopup();
    expectWithin(building->Object().Name());
  }
  PopupManager::Instance().Open("explore");
  expectWithin("explore");
  // Nothing is closed between these steps, so the level-up lies over the headquarters' popup and
  // the story over both.
  TownManager::Instance().GetBuildingObject(Building::Type::HQ)->OpenPopup();
  const auto survivor = CharacterManager::Instance().GetData(101);
  PopupManager::Instance().Open<PopupLevelup>("levelup")->SetData(survivor->statData, survivor);
  expectWithin("levelup");
}

}  // namespace
}  // namespace vosk
