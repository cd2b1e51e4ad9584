/*
 * Plays whole trips in a running game and checks what they do to the map, the party, the record
 * and the town. A test first changes the rule tables or the record where it needs to, then sets
 * out into a numbered area, often through SetOutAlone, which leaves a map without zombies and
 * boxes of known content. From there it walks with the pilot or puts units straight into place,
 * and lets game time pass before it looks.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/battle/Weapon.h"
#include "game/explore/ExploreCheckPoint.h"
#include "game/explore/ExploreManager.h"
#include "game/explore/ExploreMap.h"
#include "game/explore/ExploreZombieManager.h"
#include "game/explore/ExploreZombieSpawner.h"
#include "game/explore/Joystick.h"
#include "game/explore/MapObjects.h"
#include "game/foundation/Names.h"
#include "game/foundation/PrefsKey.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/town/BuildingManager.h"
#include "game/units/Character.h"
#include "platform/Preferences.h"
#include "support/RecordTest.h"
#include "support/TripPilot.h"

namespace vosk {
namespace {

using State = ExploreManager::State;

class TripTest : public RecordTest {
 protected:
  void SetUp() override { EnterTown(); }

  static ExploreManager& Trip() { return ExploreManager::Instance(); }
  // The leader is the last in the list, so the call gives another unit once he dies: a party of
  // {101, 102, 103} is led by 101, and after his death by 102. The front of the list is the end of
  // the line.
  static Character& Leader() { return *Trip().GetCharacters().back(); }
  static int& Coins() { return Record().coin; }
  TripPilot Pilot() { return TripPilot(*game); }

  static List<Ref<Character>> Zombies(bool alsoAsleep = false) {
    auto units = Trip().Map().Object().GetComponentsInChildren<Character>(alsoAsleep);
    units.RemoveIf([](const auto& unit) { return unit->GetSide() != Side::ZOMBIE; });
    return units;
  }
  static void Kill(Character& unit) { unit.GetHPObj()->Dead(DamageType::NORMAL); }

  // A map without zombies, on which every box holds that.
  void SetOutAlone(int area, const List<int>& party, DropItem find = {0, CheckPointType::COIN, "", 10, 100}) {
    // The table has to change before the trip starts. With a single entry no box can draw anything
    // else, and the default one is worth 10 coins, which ATripEndsOnce counts on.
    Rules().GetExplorePointData(area)->dropItems = {find};
    Pilot().SetOut(area, party);
    // Sleeping zombies go as well, but triggers and spawners stay and can still bring new ones.
    for (const auto& zombie : Zombies(true)) zombie->Object().Destroy();
    game->Wait(2);
  }
  void ReturnToTown() {
    game->Wait(1);
    Tap("ClickTown");
    ASSERT_TRUE(game->WaitUntil([] { return Rules().CurrentScene() == GameManager::Scene::TOWN; }));
  }
};

TEST_F(TripTest, WhoStandsInFrontOfTheCampfireHidesItsFlames) {
  SetOutAlone(5, {101});
  auto renderers = Trip().Map().Object().GetComponentsInChildren<SpriteRenderer>();
  renderers.RemoveIf([](const SpriteRenderer* renderer) { return renderer->Object().Name() != "fire"; });
  ASSERT_FALSE(renderers.empty());
  const SpriteRenderer& flames = *renderers.front();
  Leader().SetPosition(flames.Object().Position() - Vec2{0, 0.3f});
  game->Wait(0.2);
  EXPECT_GT(Leader().GetSprite()->DrawRank(), flames.DrawRank());
}

class MapTest : public TripTest, public testing::WithParamInterface<int> {};

TEST_P(MapTest, EverythingStandsInTheOpenAndCanBeReached) {
  Pilot().SetOut(GetParam(), {101, 102, 103, 104});
  const ExploreMap& map = Trip().Map();
  const Vec2 truck = map.GetTruckTransform()->Position();
  // Measures from where the leader starts; a point that cannot be reached comes out as infinite.
  const WalkingDistances walk(Leader().Position());
  const LayerMask walls = Layers::Get().Mask("Wall");

  EXPECT_LT(walk.From(truck), 3);
  for (const auto& point : FindComponents<ExploreCheckPoint>()) {
    EXPECT_TRUE(std::isfinite(walk.From(point->Position()))) << Util::Format("{0}", point->Position());
  }
  List<std::string> ids;
  for (const auto& unit : map.Object().GetComponentsInChildren<Character>(true)) {
    const Vec2 body = unit->GetHPObj()->GetCenterPosition();
    EXPECT_TRUE(OverlapPoint(body, walls).empty()) << Util::Format("{0} {1}", unit->Object().Name(), body);
    EXPECT_FALSE(ids.Contains(unit->ID())) << "weapons tell units apart by " << unit->ID();
    if (unit->GetSide() == Side::ZOMBIE) ids.push_back(unit->ID());
  }
  // Both rays run 0.2 above the truck's position and leave out 1.1 on either side of it. With the
  // truck at x = 5 on a map 20 wide, the first covers 0.1 to 3.9 and the second 6.1 to 19.9.
  EXPECT_FALSE(Raycast({0.1f, truck.y + 0.2f}, {1, 0}, truck.x - 1.2f, walls)) << "the truck's way in";
  EXPECT_FALSE(Raycast(truck + Vec2{1.1f, 0.2f}, {1, 0}, map.camRect.width - truck.x - 1.2f, walls)) << "its way out";
}

// Range leaves out its end, so areas 1 to 17 are tested; an area 18 would need an end of 19.
INSTANTIATE_TEST_SUITE_P(Areas, MapTest, testing::Range(1, 18));

TEST_F(TripTest, ARescueIsBroughtHomeAndSpeaksInTown) {
  Pilot().SetOut(1, {104, 101, 102});
  EXPECT_EQ(Trip().Map().GetTotalCheckPoints(), 4) << "as the tutorial needs";
  ASSERT_TRUE(Pilot().Play());
  EXPECT_EQ(Rules().GetExploreStar(1), 3);
  EXPECT_TRUE(Rules().IsUnlockCharacter(105));

  ReturnToTown();
  EXPECT_TRUE(game->WaitUntil([&] { return ShowsText("rescue_105_0"); }));
  EXPECT_FALSE(Preferences::Get().HasKey(PrefsKey::CHARACTER_RESCUE));
}

TEST_F(TripTest, ZombiesCannotKillWhoeverWaitsForRescue) {
  SetOutAlone(1, {101});
  Character& captive = *SceneObject::Find("medic")->GetComponent<Character>();
  Leader().GetHPObj()->Invincible(100);
  Leader().SetPosition(captive.Position() - Vec2{3.5f, 0});
  ExploreZombieManager::Instance().SummonZombie(210, 50, captive.Position(), 0);
  game->Wait(6);
  EXPECT_EQ(captive.GetHPObj()->GetHP(), 1);
}

TEST_F(TripTest, TheNextInLineTakesOverAndFinishesTheSearch) {
  SetOutAlone(2, {101, 102, 103});
  const auto point = FindComponent<ExploreCheckPoint>();
  ASSERT_TRUE(Pilot().WalkTo(point->Position()));
  // Moves the place that the next in line walks to onto the box, so that 102 stands there before
  // the leader dies. He then does not step onto the box anew, and the search has to begin for him
  // all the same.
  Trip().GetLastWayFollow().Parent()->FindChild("tail_0")->SetPosition(point->Position());
  game->Wait(1);
  Kill(Leader());
  EXPECT_EQ(Leader().GetData()->id, 102);
  EXPECT_TRUE(game->WaitUntil([&] { return point->IsGet(); })) << "he stood on the box already";

  ASSERT_TRUE(Pilot().Play());
  EXPECT_EQ(Rules().GetCharacterCurrentData(101)->currentHp, 0);
}

TEST_F(TripTest, LosingEveryoneForfeitsTheFinds) {
  SetOutAlone(2, {101, 102});
  const int coins = Coins();
  Pilot().Play(15);
  ASSERT_GT(Rules().gameUIManager->GetBattleRewardItemCount(), 0);
  for (const auto& member : Trip().GetCharacters()) Kill(*member);
  EXPECT_EQ(Trip().GetState(), State::FAILED);

  ReturnToTown();
  // Finds wait in the reward list and reach the record only with a clear, so the coins are as
  // before.
  EXPECT_EQ(Coins(), coins);
  EXPECT_FALSE(Rules().isClearExplore(2));
}

TEST_F(TripTest, LeavingThroughThePauseKeepsOnlyTheWounds) {
  SetOutAlone(2, {101});
  const int coins = Coins();
  const int hp = Leader().GetHPObj()->currentHP;
  Pilot().Play(15);
  Leader().GetHPObj()->Damage(5);
  Tap("ClickOption");
  EXPECT_TRUE(ShowsText("pause_warning"));
  const int time = Trip().flowTime;
  game->Wait(3);
  EXPECT_EQ(Trip().flowTime, time);

  ReturnToTown();
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Rules().GetCharacterCurrentData(101)->currentHp, hp - 5);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TripTest, ADeathWhileTheScreenFadesBringsNoResultIntoTheTown) {
  SetOutAlone(2, {101});
  Tap("ClickOption");
  game->Tap("ClickTown");
  Kill(Leader());
  ASSERT_TRUE(game->WaitUntil([] { return Rules().CurrentScene() == GameManager::Scene::TOWN; }));
  EXPECT_FALSE(Rules().gameUIManager->exploreResultObj->IsActive());
}

TEST_F(TripTest, AKitHealsOnTheWayAndTheClearIsToldToQuestsAndAnalytics) {
  Record().hasResources[Resource::Type::HP_KIT] = 1;
  SetOutAlone(2, {101, 102});
  game->Wait(10);
  Leader().GetHPObj()->Damage(5);
  const Vec2 place = Leader().Position();
  game->Drag(game->Locate("trip_controls/heal"), game->PointOf(Leader().GetHPObj()->GetCenterPosition()));
  game->Wait(0.5);
  EXPECT_EQ(Leader().GetHPObj()->GetHP(), 1);
  EXPECT_EQ(Rules().GetResource(Resource::Type::HP_KIT), 0);
  EXPECT_EQ(Leader().Position(), place) << "the finger carried the kit, and did not steer";

  // The front of the list is 102, at the end of the line, so 101 still leads and the log has to
  // name one dead out of two.
  Kill(*Trip().GetCharacters().front());
  ASSERT_TRUE(Pilot().Play());
  EXPECT_TRUE(Record().questDatas[5002]->complete);
  EXPECT_TRUE(Record().dailyQuestDatas[2]->complete);
  std::ifstream log(dataFolder.Path() + "/analytics.jsonl");
  std::string last;
  for (std::string line; std::getline(log, line);) last = line;
  EXPECT_THAT(last, testing::HasSubstr(R"("clear":"True","leader":"101","character":2,"dead_character":1,"heal":1,)"));
}

TEST_F(TripTest, TheResultSaysWhatTheWarehouseHadNoRoomFor) {
  using Resource::Type::IRON;
  Record().hasResources[IRON] = BuildingManager::Instance().MaxResource(IRON);
  SetOutAlone(2, {101}, {0, CheckPointType::RESOURCE, "3", 40, 100});
  const int found =
      40 * static_cast<int>(std::ranges::count_if(FindComponents<ExploreCheckPoint>(),
                                                  [](const auto& point) { return point->HoldsReward(); }));
  ASSERT_TRUE(Pilot().Play());
  EXPECT_TRUE(game->Shows(TextManager::Format("reward_left_out", Util::Format("{0} {1}", found, ResourceName(IRON)))));
  EXPECT_EQ(Rules().GetResource(IRON), BuildingManager::Instance().MaxResource(IRON));
}

TEST_F(TripTest, ATripEndsOnce) {
  SetOutAlone(2, {101, 102, 103});
  const int coins = Coins();
  Trip().ArrivalTruck();
  ASSERT_EQ(Trip().GetState(), State::RUNNING) << "the boxes are still shut";
  for (const auto& point : FindComponents<ExploreCheckPoint>()) {
    ASSERT_TRUE(Pilot().WalkTo(point->Position(), [&] { return point->IsGet(); }));
  }
  Pilot().WalkTo(Trip().Map().GetTruckTransform()->Position());
  ASSERT_EQ(Trip().GetState(), State::BOARDING);
  game->Back();
  EXPECT_FALSE(PopupManager::Instance().HasPopup()) << "the pause would offer to give it up";

  // The first arrival ends the trip. The deaths and GameOver after it, and the whole second round,
  // must neither turn the result nor pay again: four boxes would bring 40 coins after both rounds.
  for (int round = 0; round < 2; ++round) {
    Trip().ArrivalTruck();
    for (const auto& member : Trip().GetCharacters()) Kill(*member);
    Trip().GameOver();
    game->Wait(4);
    EXPECT_EQ(Trip().GetState(), State::CLEARED);
    EXPECT_EQ(Coins(), coins + 10 * Trip().Map().GetTotalCheckPoints());
  }
}

TEST_F(TripTest, OverstayingCostsStarsAndBringsBurrowersWhoDropNothing) {
  // The spans add up, so stars are lost after 4 and after 4 + 2 = 6 seconds. Second 4 still has
  // three, 5 has two and 7 has one; 9 lies past the last span, which ends at 8, and one star
  // stays.
  Rules().GetExplorePointData(2)->exploreTime = {4, 2, 2};
  const int drops = Rules().GetZombieData(204, 1)->modelData->coin;
  SetOutAlone(2, {101});
  const auto starsAt = [&](int time) {
    // Waits for one exact second, so the times have to be asked for in rising order.
    game->WaitUntil([&] { return Trip().flowTime == time; });
    return std::ranges::count_if(Rules().gameUIManager->exploreStarObjs, &SceneObject::ActiveSelf);
  };
  EXPECT_EQ(starsAt(4), 3);
  EXPECT_EQ(starsAt(5), 2);
  EXPECT_EQ(starsAt(7), 1);
  EXPECT_EQ(starsAt(9), 1);
  EXPECT_TRUE(Zombies().empty());

  ASSERT_TRUE(game->WaitUntil([] { return !Zombies().empty(); }));
  const Character& burrower = *Zombies().front();
  EXPECT_EQ(burrower.Position(), Leader().Position());
  EXPECT_EQ(burrower.GetData()->level, 2);
  EXPECT_EQ(burrower.GetData()->modelData->coin, 0);
  // The burrower carries 0 coins in data of his own; the shared table must keep its value.
  EXPECT_EQ(Rules().GetZombieData(204, 1)->modelData->coin, drops);
}

TEST_F(TripTest, NoBurrowersPileUpBehindTheResult) {
  Rules().GetExplorePointData(1)->exploreTime = {1, 1, 1};
  SetOutAlone(1, {101, 102});
  for (const auto& member : Trip().GetCharacters()) member->GetHPObj()->Invincible(600);
  ASSERT_TRUE(Pilot().Play());
  const int zombies = Zombies().Count();
  game->Wait(30);
  EXPECT_LE(Zombies().Count(), zombies);
}

TEST_F(TripTest, ASearchLocksTheWeaponAndStartsOverWhenLeft) {
  Rules().GetExplorePointData(2)->firstMinDrop = 0;
  SetOutAlone(2, {101}, {0, CheckPointType::TRAP, "201", 3, 100});
  EXPECT_TRUE(Trip().HasAllCheckPoints()) << "traps do not count";
  const auto point = FindComponent<ExploreCheckPoint>();
  const Vec2 start = Leader().Position();
  // A search takes between 4.5 and 5.1 seconds. Two visits of 4.5 make 9, so the box would open on
  // the second one if leaving did not set the search back to nothing.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Leader().SetPosition(point->Position());
    game->Wait(4.5);
    EXPECT_TRUE(Leader().CurrentWeapon()->IsLock());
    Leader().SetPosition(start);
    game->Wait(1);
    EXPECT_FALSE(Leader().CurrentWeapon()->IsLock());
    EXPECT_FALSE(point->IsGet());
  }
  Leader().SetPosition(point->Position());
  game->Wait(5.1);
  EXPECT_EQ(Zombies().Count(), 3);
  EXPECT_FALSE(Leader().CurrentWeapon()->IsLock());
}

TEST_F(TripTest, AGateOpensByItselfButAnObstacleNeedsTheLeader) {
  SetOutAlone(10, {101});
  const Vec2 start = Leader().Position();
  const auto markers = [] { return FindComponents<TimeIndicator>().Count(); };
  // Puts the leader 0.55 below the thing, tells whether exactly one ring showed at the end of the
  // stay, and takes him away again. Four seconds later no ring may be left and the weapon has to
  // be free, whatever was visited.
  const auto visit = [&](const Component& thing, double seconds) {
    Leader().SetPosition(thing.Position() - Vec2{0, 0.55f});
    game->Wait(seconds);
    const bool showedRing = markers() == 1;
    Leader().SetPosition(start);
    game->Wait(4);
    EXPECT_EQ(markers(), 0);
    EXPECT_FALSE(Leader().CurrentWeapon()->IsLock());
    return showedRing;
  };
  const auto gate = FindComponent<ExploreInteractiveItem>();
  const auto obstacle = FindComponent<ExploreObstacleObject>();
  // Half a second is enough for the gate: its ring still shows when the leader goes, and it opens
  // without him. The obstacle takes between 2.5 and 3.2 seconds of his presence, so the first
  // visit leaves it standing.
  EXPECT_TRUE(visit(*gate, 0.5));
  EXPECT_FALSE(gate->IsActive());
  EXPECT_TRUE(visit(*obstacle, 2.5));
  EXPECT_TRUE(obstacle->IsActive());
  visit(*obstacle, 3.2);
  EXPECT_FALSE(obstacle->IsActive());
}

TEST_F(TripTest, TriggersWakeTheirGroupAndSpawnersRefillIt) {
  SetOutAlone(4, {101});
  const auto spawner = Trip().Map().GetComponentInChildren<ExploreZombieSpawner>(true);
  const auto triggers = FindComponents<ExploreZombieSpawnTrigger>();
  // A group hangs under an object named after the id of its trigger, so a trigger 3 belongs to the
  // parent called 3. Area 4 has to contain such a pair, as the result is dereferenced at once.
  const auto trigger = *std::ranges::find_if(triggers, [&](const auto& zone) {
    return std::to_string(zone->triggerId) == spawner->Object().Parent()->Name();
  });
  const Vec2 start = Leader().Position();
  // The first stay ends 0.1 seconds short and the second goes 0.1 beyond. The check at the top of
  // the loop therefore sees the spawner asleep at the start and again after the short stay.
  for (const float stay : {trigger->triggerTime - 0.1f, trigger->triggerTime + 0.1f}) {
    EXPECT_FALSE(spawner->IsActive());
    Leader().SetPosition(trigger->Position());
    game->Wait(stay);
    Leader().SetPosition(start);
    game->Wait(1);
  }
  const int kills = Record().comulativeKills;
  for (int round = 0; round < 3; ++round) {
    game->Wait(spawner->spawnTerm * 2);
    // The group settles at one more than maxCount, so a maxCount of 3 gives 4. After each kill two
    // spawn terms have to bring it back to that number, and the count of kills rises by one a
    // round.
    ASSERT_EQ(Zombies().Count(), spawner->maxCount + 1);
    EXPECT_EQ(Record().comulativeKills, kills + round);
    Kill(*Zombies().front());
  }
}

TEST_F(TripTest, AToxicPoolKillsFriendAndFoe) {
  SetOutAlone(12, {101});
  const Vec2 pool = FindComponent<KillCharacter>()->Position();
  const auto zombie = ExploreZombieManager::Instance().SpawnZombie("zombie_fat", pool);
  game->Wait(0.2);
  EXPECT_FALSE(zombie->Alive());
  Leader().SetPosition(pool);
  game->Wait(0.2);
  EXPECT_EQ(Trip().GetState(), State::FAILED);
}

TEST_F(TripTest, TheJoystickIsClampedAndLetsGoWhenHidden) {
  SetOutAlone(2, {101});
  Joystick& joystick = *Rules().gameUIManager->joystick;
  const Vec2 grip{320, 600};
  const float reach = joystick.knobDraggingDistance;
  game->Press(grip);
  // Drags are given in units of the reach. Half a reach to the right stays as it is; (-1.8, -2.4)
  // is 3 long and is cut to length 1, giving (-0.6, -0.8). The vertical sign then turns, as the
  // screen counts downwards and the map upwards.
  for (const auto& [drag, wanted] : {std::pair{Vec2{0.5f, 0}, Vec2{0.5f, 0}}, {{-1.8f, -2.4f}, {-0.6f, 0.8f}}}) {
    game->Move(grip + drag * reach);
    EXPECT_LT(Distance(joystick.Value(), wanted * joystick.joystickSpeed), 0.01);
  }
  // Hidden while the finger is still down, so the release comes to a joystick that is not active.
  // Its value has to be dropped all the same, or the leader would walk on.
  joystick.SetActive(false);
  game->Release();
  joystick.SetActive(true);
  const Vec2 place = Leader().Position();
  game->Wait(1);
  EXPECT_EQ(Leader().Position(), place);
}

TEST_F(TripTest, TheCrewKeepUpRoundCornersAndRoofsGiveWay) {
  SetOutAlone(1, {101, 102, 103, 104});
  const auto roof = SceneObject::Find("Building/roof");
  const auto alpha = [&] { return roof->GetComponent<SpriteRenderer>()->color.a; };
  ASSERT_TRUE(Pilot().WalkTo(roof->Position() + Vec2{0, -0.6f}));
  EXPECT_EQ(alpha(), 1);
  ASSERT_TRUE(Pilot().WalkTo(roof->Position() + Vec2{0, 2.2f}));
  EXPECT_EQ(alpha(), 0.5);
  game->Wait(1);
  for (const auto& member : Trip().GetCharacters()) EXPECT_LT(Distance(member->Position(), Leader().Position()), 2.1);
}

}  // namespace
}  // namespace vosk
