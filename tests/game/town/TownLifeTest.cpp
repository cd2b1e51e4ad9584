/*
 * Checks what moves about the town: survivors, resting workers, the camera, the rescue message and
 * the stray zombies. Survivors and workers are placed from the record by UpdateCharacters, so
 * tests change the record first and then call it. Strays depend on a count and a time stamp kept
 * in the preferences, which are read when the town is entered, so those tests write them and enter
 * or come back.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/foundation/PrefsKey.h"
#include "game/presentation/PopupManager.h"
#include "game/town/CharacterWorker.h"
#include "game/town/TownTest.h"
#include "game/town/TownZombieManager.h"
#include "game/units/CharacterManager.h"
#include "game/units/CharacterPatrol.h"
#include "platform/Preferences.h"

namespace vosk {
namespace {

class TownLifeTest : public TownTest {
 protected:
  // Looked up again on each call, so that nothing is held across ComeBack or EnterTown.
  static const List<Ref<Character>>& Strays() { return FindComponent<TownZombieManager>()->CurrentZombies(); }
};

TEST_F(TownLifeTest, SurvivorsWanderStandAtTheirPostOrStayOutOfSight) {
  const auto survivors = CharacterManager::Instance().GetCurrentCharacters();
  const int dead = survivors[0]->id, posted = survivors[1]->id, idle = survivors[2]->id;
  survivors[0]->currentData->currentHp = 0;
  survivors[1]->currentData->working = static_cast<int>(Type::FARM);
  // A post is recorded on both sides: the survivor names the building as its work, and the
  // building lists the survivor. The first in that list stands at work position 0.
  Put(Type::FARM, {.state = State::PRODUCING, .workCharacters = {posted}, .level = 1});
  Town().UpdateCharacters();
  const Vec2 start = Town().GetCharacter(idle)->Position();

  game->Wait(15);
  EXPECT_FALSE(Town().GetCharacter(dead)->IsActive());
  EXPECT_EQ(Town().GetCharacter(posted)->Position(), Data(Type::FARM).obj->GetWorkPosition(0));
  EXPECT_EQ(Town().GetCharacter(posted)->GetSprite()->sortingOrder, 2000);
  EXPECT_NE(Town().GetCharacter(idle)->Position(), start);

  survivors[0]->currentData->currentHp = 1;
  Town().UpdateCharacters();
  EXPECT_TRUE(Town().GetCharacter(dead)->Alive());
}

TEST_F(TownLifeTest, AFullRosterDoesNotCrowdIntoOneLane) {
  for (const auto& row : Rules().gameData->characterDatas) {
    if (!Rules().HasCharacter(row->id)) Rules().GetCharacter(*row);
  }
  // The manager has to take in the survivors just added before the town can place them.
  CharacterManager::Instance().SetData(*Rules().gameData, Record());
  for (int visit = 0; visit < 10; ++visit) {
    Town().UpdateCharacters();
    for (const Rect& area : Town().patrolAreas) {
      const auto walkers = std::ranges::count_if(Rules().gameData->characterDatas, [&](const auto& row) {
        return Town().GetCharacter(row->id)->Patrol()->patrolArea == area;
      });
      // A lane narrower than 2 takes one walker, a wider one up to three. Walkers are matched to
      // lanes by equal rectangles, so two identical areas would be counted together.
      EXPECT_LE(walkers, area.width < 2 ? 1 : 3) << area.x << ", " << area.y;
    }
  }
}

TEST_F(TownLifeTest, WorkersAreToppedUpOnceAndMoveUpTheirLine) {
  Record().hasResources[Resource::Type::WORKER_EXTEND] = 2;
  Town().UpdateCharacters();
  // The second call must add nobody: there are 3 + 2 = 5 workers, not 10.
  Town().UpdateCharacters();
  EXPECT_EQ(Town().GetDefaultWorkerRestCount(), 3);
  EXPECT_EQ(Town().GetExtendWorkerRestCount(), 2);

  for (int taken = 0; taken < 5; ++taken) {
    // No frame runs between the calls, so the rest of the line must have moved up by the time the
    // next worker is taken.
    EXPECT_EQ(Town().GetRestWorker()->Position(), Town().workerWaitPositions[0]);
  }
  EXPECT_EQ(Town().GetRestWorker(), nullptr);
}

TEST_F(TownLifeTest, ThePlayerPansUnlessTheCameraIsHeld) {
  const auto dragged = [&] {
    const Vec2 before = Camera::Main()->Position();
    // Dragging to the right pulls the town along, so the camera itself goes left.
    game->Drag({320, 700}, {420, 700});
    return Camera::Main()->Position().x < before.x - 0.5f;
  };
  EXPECT_TRUE(dragged());
  EXPECT_FALSE(PopupManager::Instance().HasPopup());

  Town().SetTargetCamera(&Data(Type::HOSPITAL).obj->Object());
  EXPECT_FALSE(dragged());
  // The camera needs about a second to reach its target. It ignores drags until then and obeys
  // them again afterwards.
  game->Wait(1.1);
  EXPECT_NEAR(Camera::Main()->Position().x, Data(Type::HOSPITAL).obj->Position().x, 0.1);
  EXPECT_TRUE(dragged());
}

TEST_F(TownLifeTest, TheWholeTownFitsATallScreen) {
  game->Resize({1080, 2400});
  game->Frames(2);
  // The width is what is kept: on this screen a view 6.4 wide is about 14.2 high.
  EXPECT_NEAR(Camera::Main()->ViewSize().x, 6.4, 0.01);
}

TEST_F(TownLifeTest, ARescueIsToldOnce) {
  // The key is removed in all three cases, also when the id opens no popup, so a bad id is not
  // tried again at the next visit.
  for (const auto& [id, told] : {std::pair{106, true}, {0, false}, {999, false}}) {
    Preferences::Get().SetInt(PrefsKey::CHARACTER_RESCUE, id);
    Town().SetTownCamera();
    game->Wait(1);
    EXPECT_EQ(PopupManager::Instance().HasPopup(), told) << id;
    EXPECT_FALSE(Preferences::Get().HasKey(PrefsKey::CHARACTER_RESCUE));
    PopupManager::Instance().CloseAll();
  }
}

TEST_F(TownLifeTest, StraysGatherAMinuteApartAlsoWhileThePlayerIsAway) {
  EXPECT_EQ(Strays().Count(), 0);
  game->Wait(181);
  EXPECT_EQ(Strays().Count(), 3);
  // 250 seconds hold four full minutes, so 3 becomes 7. The long absence after it stops at 10, and
  // a further minute in town adds none.
  ComeBack(250);
  EXPECT_EQ(Strays().Count(), 7);
  ComeBack(1e7);
  game->Wait(61);
  EXPECT_EQ(Strays().Count(), 10);
}

TEST_F(TownLifeTest, NonsenseAboutStraysGivesNoMoreThanTheirMost) {
  const struct {
    int count;
    const char* stamp;
    // Counts are brought into the range 0 to 10. A stamp that is no number, lies in the future or
    // has too many digits for 64 bits adds nobody, while one from long ago fills the town.
    int strays;
  } cases[] = {{2'000'000'000, "", 10},
               {-7, "soon", 0},
               {2, "9223372036854775807", 2},
               {2, "99999999999999999999", 2},
               {0, "1", 10}};
  for (const auto& test : cases) {
    // The preferences are written between launch and entry, because the town reads them as it is
    // entered.
    Launch();
    Preferences::Get().SetInt(PrefsKey::LAST_TOWN_ZOMBIE_COUNT, test.count);
    Preferences::Get().SetString(PrefsKey::LAST_TOWN_ZOMBIE_SPAWN_TIME, test.stamp);
    game->EnterTown();
    EXPECT_EQ(Strays().Count(), test.strays) << test.count << " " << test.stamp;
  }
}

TEST_F(TownLifeTest, StraysAreTappedToDeathForCoinsAndReplaced) {
  Preferences::Get().SetString(PrefsKey::LAST_TOWN_ZOMBIE_SPAWN_TIME, "1");
  ComeBack();
  game->Wait(45);
  const int coins = Record().coin;
  // Bounded, so that a stray that cannot be killed fails the test instead of hanging it.
  for (int taps = 0; taps < 300 && game->CanTap("TouchDamage"); ++taps) game->Tap("TouchDamage");
  game->Wait(8);
  const int left = Strays().Count();
  EXPECT_LT(left, 5);
  EXPECT_GT(Record().coin, coins);
  // Strays come a minute apart, so one arrival falls into these 60 seconds wherever in the
  // interval they begin.
  game->Wait(60);
  EXPECT_EQ(Strays().Count(), left + 1);
}

}  // namespace
}  // namespace vosk
