/*
 * Checks the town's buildings in the running game: upgrade order, storage caps, healing times,
 * workers lent to builds, and production over time. Many cases write a building straight into the
 * record through Put, Stand or Raise, which also reload the manager, and then question the
 * manager. ProductionTest adds a farm of known rate, whose output is credited from its saved start
 * time. The last case goes the whole way by taps, from the first build to calling the farm's
 * worker back.
 */
#include "game/presentation/PopupManager.h"
#include "game/town/CharacterWorker.h"
#include "game/town/TownTest.h"
#include "game/units/CharacterManager.h"

namespace vosk {
namespace {

using Resource::Type::FOOD;

class BuildingTest : public TownTest {};

TEST_F(BuildingTest, FinishingNowIsFreeForAMinuteAndThenACoinForEachStartedOne) {
  // The first 60 seconds are free and a further minute costs a coin once it has started: 61 gives
  // 1, 120 still 1, 121 gives 2, and 3600 gives 60 - 1 = 59. A time already past costs 0, not a
  // negative sum.
  for (const auto& [seconds, coins] : {std::pair{-5, 0}, {0, 0}, {60, 0}, {61, 1}, {120, 1}, {121, 2}, {3600, 59}}) {
    EXPECT_EQ(Buildings().GetCoinCompleteCost(seconds), coins) << seconds;
  }
}

TEST_F(BuildingTest, TheHeadquartersLeadsAndWaitsForTheOthers) {
  EXPECT_FALSE(Buildings().UpgradeAvailable(0));
  EXPECT_TRUE(PopupManager::Instance().HasPopup());

  // The argument is a building's present level: with the headquarters at 2, a building at 1 may
  // rise and one at 2 may not.
  StandAll(2);
  EXPECT_TRUE(Buildings().UpgradeAvailable(1));
  EXPECT_FALSE(Buildings().UpgradeAvailable(2));
  EXPECT_TRUE(Buildings().HqUpgradeAvialable());
  EXPECT_EQ(Buildings().GetNeedUpgradeBuilding(), nullptr);

  // A building under way already carries its target level in the record but does not count as
  // having reached it. The mine therefore holds the headquarters back and is the one named.
  Raise(Type::MINE, 2, 100);
  EXPECT_FALSE(Buildings().IsBuildingLevel(Type::MINE, 2));
  EXPECT_FALSE(Buildings().HqUpgradeAvialable());
  EXPECT_EQ(Buildings().GetNeedUpgradeBuilding(), Buildings().GetData(Type::MINE));

  // Level 1 could rise while the headquarters stood at 2; with the headquarters itself under way
  // to 3 the answer turns to no.
  Raise(Type::HQ, 3, 100);
  EXPECT_FALSE(Buildings().UpgradeAvailable(1));
}

TEST_F(BuildingTest, CapsFollowTheWarehouseLevelThatStands) {
  EXPECT_GE(Buildings().MaxResource(Resource::Type::IRON), Rules().GetResource(Resource::Type::IRON));
  for (const auto& row : Rules().gameData->levelDataWAREHOUSE) {
    // The cap left by the previous row, so the check for growth below also needs the table's rows
    // in rising order. Raising must leave this cap alone; it changes when the new level stands.
    const int before = Buildings().MaxResource(FOOD);
    Raise(Type::WAREHOUSE, row->level, 100);
    EXPECT_EQ(Buildings().MaxResource(FOOD), before);
    Stand(Type::WAREHOUSE, row->level);
    EXPECT_EQ(Buildings().MaxResource(FOOD), row->storage_food);
    EXPECT_GT(row->storage_food, before);
    EXPECT_EQ(Buildings().MaxResource(Resource::Type::REPAIR_KIT), row->storage_repair_pack);
    EXPECT_EQ(Buildings().MaxMechanic(), row->storage_mechanic);
  }
}

TEST_F(BuildingTest, HealingTakesTheMissingHitPointsAtTheHospitalsRate) {
  const auto survivor = CharacterManager::Instance().GetCurrentCharacters().front();
  survivor->currentData->currentHp = survivor->statData.hp - 30;
  EXPECT_EQ(Buildings().GetHealTotalTime(*survivor), 0) << "there is no hospital yet";

  Stand(Type::HOSPITAL);
  // A rate of the test's own, so the result does not hang on the game's tables: 30 missing points
  // at 5 a minute take 30 / 5 * 60 = 360 seconds, and a start 100 seconds ago leaves 260.
  Data(Type::HOSPITAL).currentLevelData->productAmount = 5;
  Data(Type::HOSPITAL).currentLevelData->productTime = 60;
  EXPECT_EQ(Buildings().GetHealTotalTime(*survivor), 360);
  EXPECT_EQ(Buildings().GetHealRemainTime(*survivor, Util::CurrentTime() - 100), 260);
  EXPECT_EQ(Buildings().GetBedSlotLevel(0), 1);
  // Slots count from 0, so the total is one past the last bed and gives -1.
  EXPECT_EQ(Buildings().GetBedSlotLevel(Buildings().GetTotalBedAmount()), -1);
}

TEST_F(BuildingTest, ABuildTakesAWorkerAndWaitsForItsTap) {
  Buildings().StartBuilding(Data(Type::HQ));
  EXPECT_EQ(Town().GetDefaultWorkerRestCount(), 2);
  // Running out of time does not finish a build. It stays BUILDING and keeps its worker until the
  // tap, which brings the rest count from 2 back to 3.
  game->Wait(Data(Type::HQ).RemainTime() + 2);
  EXPECT_EQ(Saved(Type::HQ).state, State::BUILDING);
  EXPECT_TRUE(ShowsText("building_done"));

  TapBuilding(Type::HQ);
  EXPECT_EQ(Saved(Type::HQ).state, State::COMPLETE);
  EXPECT_EQ(Town().GetDefaultWorkerRestCount(), 3);
  EXPECT_TRUE(game->Shows("Headquarters Lv.1"));
  EXPECT_FALSE(ShowsText("building_done"));
}

TEST_F(BuildingTest, PlacesBeyondTheLastWorkerStayEmpty) {
  // Five workers are recorded where the town has three, so the rest count must stop at 0 and not
  // fall to -2.
  Put(Type::HQ, {.state = State::BUILDING, .workerCount = 5, .finishTime = Util::CurrentTime() + 30, .level = 1});
  EXPECT_EQ(Town().GetDefaultWorkerRestCount(), 0);

  game->Wait(0.2);
  // With under a minute left this is free, so no coins need to be set up.
  ASSERT_TRUE(Buildings().CoinComplete(Data(Type::HQ)));
  for (int frame = 0; frame < 120; ++frame) {
    game->Frames(1);
    for (const auto& worker : FindComponents<CharacterWorker>()) ASSERT_EQ(worker->GetState(), Character::State::IDLE);
  }
}

// A farm that makes a unit every six seconds for each worker, with room for 5000.
class ProductionTest : public TownTest {
 protected:
  static constexpr int kCap = 5000;

  void SetUp() override {
    TownTest::SetUp();
    StandAll();
    Data(Type::FARM).currentLevelData->productAmount = 10;
    Data(Type::FARM).currentLevelData->productTime = 60;
    // StandAll leaves the warehouse at level 1, so this is the limit in force. StandAll has to
    // come first, because the farm's level data is reached through the standing building.
    Buildings().warehouseDatas[1].resourceLimit = {{FOOD, kCap}};
  }
  // Reloads the farm as if production had begun secondsAgo; a negative value puts the start in the
  // future. Tests read the store right after this call, so the time away is credited within it,
  // and the record must be set up before it.
  static void Work(int workers, TimeStamp secondsAgo, float remainder = 0) {
    Put(Type::FARM, {.state = State::PRODUCING,
                     .workerCount = workers,
                     .startTime = Util::CurrentTime() - secondsAgo,
                     .level = 1,
                     .remainProduct = remainder});
  }
};

TEST_F(ProductionTest, AnAbsenceIsCreditedInOneStep) {
  const struct {
    const char* what;
    int workers;
    TimeStamp away;
    int boost;
    int food;
  } cases[] = {
      {"an hour", 3, 3600, 1, 100 + 1800},
      {"a boost counts for all of it", 1, 3600, 2, 100 + 1200},
      {"a clock that went back", 3, -3600, 1, 100},
      {"ages", 3, 1'500'000'000, 100, kCap},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Record().hasResources[FOOD] = 100;
    Record().boosingRate = test.boost;
    Record().boostingFinishTime = test.boost > 1 ? Util::CurrentTime() + 60 : 0;
    Work(test.workers, test.away, 0.25f);
    EXPECT_EQ(Rules().GetResource(FOOD), test.food);
    // The starting quarter survives because the credited amounts are whole. A full store drops the
    // fraction.
    EXPECT_FLOAT_EQ(Saved(Type::FARM).remainProduct, test.food == kCap ? 0 : 0.25f);
    EXPECT_GE(Record().comulativeResources.ValueOr(FOOD), 0);
  }
}

TEST_F(ProductionTest, FractionsCarryOverAndRefreshesCreditNothingTwice) {
  Record().hasResources[FOOD] = 0;
  // Two workers make a third of a unit a second, so a step that dropped its fraction would credit
  // nothing at all. The extra 0.1 brings the sum to 10.1, clear of the edge where float rounding
  // could turn 10 into 9.
  Work(2, 0, 0.1f);
  for (int second = 0; second < 30; ++second) {
    game->Wait(1);
    Buildings().UpdateBuildings();
  }
  EXPECT_EQ(Rules().GetResource(FOOD), 10);
}

TEST_F(ProductionTest, AFullWarehouseSendsTheWorkersHome) {
  // With half a unit in hand 19.5 are missing, which at a third a second takes 58.5 seconds, shown
  // as 58.
  Record().hasResources[FOOD] = kCap - 20;
  Work(2, 0, 0.5f);
  EXPECT_EQ(Data(Type::FARM).obj->RemainTimeFullCharge(), 58);
  EXPECT_TRUE(std::ranges::count(game->Texts(), "00:00:58")) << "the time to a full store alone, not to a batch";
  EXPECT_EQ(Town().GetDefaultWorkerRestCount(), 1);

  game->Wait(63);
  EXPECT_EQ(Rules().GetResource(FOOD), kCap);
  EXPECT_EQ(Saved(Type::FARM).state, State::COMPLETE);
  EXPECT_EQ(Town().GetDefaultWorkerRestCount(), 3);
  EXPECT_TRUE(game->Shows("Farm Lv.1"));
}

TEST_F(ProductionTest, AnUpgradeKeepsItsBuildersWhenTheWarehouseIsFull) {
  Record().hasResources = {{FOOD, 100}, {Resource::Type::WOOD, 90}, {Resource::Type::IRON, 90}};
  Work(1, 0);
  Buildings().StartBuilding(Data(Type::FARM));
  // The store fills up after the build has begun. A full store ends production, but it must not
  // end a build or send its worker home.
  Record().hasResources[FOOD] = kCap;
  game->Wait(3);
  EXPECT_EQ(Saved(Type::FARM).state, State::BUILDING);
  EXPECT_EQ(Saved(Type::FARM).workerCount, 1);
}

TEST_F(ProductionTest, ALevelWithoutARowMakesNothing) {
  const int food = Rules().GetResource(FOOD);
  Put(Type::FARM, {.state = State::PRODUCING, .workerCount = 1, .level = 99});
  game->Wait(2);
  EXPECT_EQ(Rules().GetResource(FOOD), food);
  EXPECT_EQ(Data(Type::FARM).obj->RemainTimeFullCharge(), 0);
}

TEST_F(BuildingTest, AFarmBuiltAndMannedByTapsProducesThroughAnHourAway) {
  // The headquarters comes first, since without it no other building may be built. The second tap
  // on the building collects the finished build, and the popup it opens must be closed before the
  // next tap can reach the town.
  for (const Type type : {Type::HQ, Type::FARM}) {
    TapBuilding(type);
    Tap("ClickBuild");
    game->Wait(Data(type).RemainTime() + 1);
    TapBuilding(type);
    ClosePopups();
    ASSERT_EQ(Saved(type).state, State::COMPLETE);
  }
  TapBuilding(Type::FARM);
  Tap("ClickBuilding");
  const int food = Rules().GetResource(FOOD);
  const TimeStamp since = Saved(Type::FARM).startTime;
  const float rate = Data(Type::FARM).ProductRate();

  ComeBack(3600);
  // The start time moves forward with each credit, so the difference is exactly the time paid for,
  // whatever the taps and the return took on top of the hour.
  const auto seconds = static_cast<float>(Saved(Type::FARM).startTime - since);
  EXPECT_GE(seconds, 3600);
  EXPECT_EQ(Rules().GetResource(FOOD) - food, FloorToInt(rate * seconds));
  EXPECT_EQ(Town().GetDefaultWorkerRestCount(), 2);

  TapBuilding(Type::FARM);
  EXPECT_TRUE(ShowsText("stop_producing"));
  Tap("ClickBuilding");
  EXPECT_EQ(Saved(Type::FARM).state, State::COMPLETE);
  EXPECT_EQ(Town().GetDefaultWorkerRestCount(), 3);
}

}  // namespace
}  // namespace vosk
