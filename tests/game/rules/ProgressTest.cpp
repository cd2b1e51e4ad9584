/*
 * Checks progress through the game: waves, headquarters levels, losses in battle, trips, older
 * records and the tutorial's changes to the record. Each case enters a town, some with a record
 * made for it, calls the rules directly and compares the counters that they leave behind. Several
 * values follow from others, such as the coin rate from the headquarters or the mechanic count
 * from the list of items, and the cases check that they stay in step.
 */
#include "game/units/CharacterManager.h"
#include "support/RecordTest.h"

namespace vosk {
namespace {

class ProgressTest : public RecordTest {
 protected:
  static Building::CurrentData& Headquarters() { return *Record().buildingDatas.at(1); }
  static List<int> Stages() {
    List<int> stages;
    for (const StageSelectData& row : Rules().GetStageSelectData()) stages.push_back(row.stage);
    return stages;
  }
};

TEST_F(ProgressTest, OnlyANewWaveMovesTheCountersAndOnlyItPaysInFull) {
  EnterTownWith(TownAt(20));
  const auto drops = [] {
    int count = 0;
    for (int i = 0; i < 1000; ++i) count += Rules().IsCoinDrop();
    return count;
  };
  EXPECT_EQ(Stages(), List<int>{1});
  // Six clears lead to wave 7, and the choice then covers that wave and the four before it.
  for (int i = 0; i < 6; ++i) Rules().ClearWave();
  EXPECT_EQ(Stages(), (List<int>{3, 4, 5, 6, 7}));
  EXPECT_EQ(drops(), 1000);

  Rules().SetCurrentStage({4});
  // A replayed wave drops coins about one time in ten. With 1000 tries the spread is near 10, so
  // 35 either way leaves random failures very rare.
  EXPECT_NEAR(drops(), 100, 35);
  Rules().ClearWave();
  // Clearing wave 4 again neither moves on to 5 nor touches the count of six clears.
  EXPECT_EQ(Saved()->currentWaves, 4);
  EXPECT_EQ(Saved()->clearWaves, 6);
}

TEST_F(ProgressTest, TheHeadquartersSetsCoinsSkillsAndLines) {
  EnterTownWith(TownAt(1));
  Headquarters().level = 0;
  // One rate for each level from 1 to 20. The level is raised first, hence the start at 0, and the
  // rate has to be updated before it is read.
  for (const int rate : {34, 37, 40, 44, 48, 51, 54, 58, 62, 65, 68, 72, 76, 79, 82, 86, 90, 93, 96, 100}) {
    ++Headquarters().level;
    Rules().UpdateCoinDropRate();
    EXPECT_EQ(Rules().CurrentCoinDropRate(), rate);
  }
  Rules().deployLineDatas = {{2, 1}, {3, 4}};
  Headquarters().level = 4;
  Headquarters().state = Building::State::BUILDING;
  // While level 4 is being built the lines still go by level 3, so the line that opens at 4 is
  // missing. The air drop's damage already uses the recorded 4.
  EXPECT_EQ(Rules().GetCurrentDeployLineCount(), 2);
  EXPECT_EQ(Rules().NextUnlockDeployLineHQLevel(), 4);
  EXPECT_EQ(Rules().GetAirDropDamage(), 4 * Rules().airDropDamage);
  Headquarters().state = Building::State::COMPLETE;
  EXPECT_EQ(Rules().GetCurrentDeployLineCount(), 3);
}

TEST_F(ProgressTest, TheFallenLoseTheirCellsAndPatientsOnlyForABattle) {
  EnterTownWith(TownAt(1));
  const List<std::string>& cells = Rules().deckOrder;
  Record().characterDatas.at(101)->currentHp = 0;
  Rules().GetBedDatas().front()->characterId = 102;
  Rules().ChargeObstacle(411)->currentHp = 0;
  Rules().DeployObstacle("0_2", 0);

  Rules().CheckDestoryedDeploy();
  // The fallen survivor loses the cell in the record itself. The patient in the next cell keeps it
  // there and is left out of the battle's view alone; the third cell is untouched in both.
  EXPECT_EQ(Record().currentDeck.at(cells[0])->type, DeployType::NONE);
  EXPECT_EQ(Record().currentDeck.at(cells[1])->type, DeployType::CHARACTER);
  EXPECT_TRUE(Record().obstacleDatas.empty());
  EXPECT_EQ(Rules().GetResource(Resource::Type::MECHANIC), 0);
  EXPECT_EQ(Rules().GetBattleDeploy(cells[1])->type, DeployType::NONE);
  EXPECT_EQ(Rules().GetBattleDeploy(cells[2])->type, DeployType::CHARACTER);
}

TEST_F(ProgressTest, TripsCostFoodKeepTheirBestTimeAndOpenTheNextArea) {
  EnterTown();
  const auto first = Rules().GetExplorePointData(1);
  // A trip is refused when it costs one more than the 40 accepted below, or when nobody goes.
  EXPECT_FALSE(Rules().GoExplore(first, 41, {101}));
  EXPECT_FALSE(Rules().GoExplore(first, 1, {}));
  EXPECT_TRUE(Rules().GoExplore(first, 40, {102, 101}));
  EXPECT_EQ(Rules().GetExploreCharacters(), (List<int>{102, 101}));

  first->exploreTime = {60, 30, 30};
  EXPECT_EQ(Rules().GetExploreStar(1), 0);
  // The limits add up: 60 seconds for three stars, 60 + 30 = 90 for two, and one beyond that. The
  // last trip is slower than the best, so its 200 seconds must not take stars away.
  for (const auto& [seconds, stars] : {std::pair{91, 1}, {90, 2}, {61, 2}, {60, 3}, {200, 3}}) {
    Rules().ClearExplore(1, seconds);
    EXPECT_EQ(Rules().GetExploreStar(1), stars) << seconds;
  }
  // Clearing the area isn't enough to open the next one; it opens after the wave has been raised
  // as well.
  EXPECT_EQ(Rules().GetcurrentExplore(), 1);
  Rules().SetCurrentWave(100);
  Rules().ClearExplore(1, 60);
  Rules().ClearExplore(17, 60);
  EXPECT_EQ(Rules().GetcurrentExplore(), 2);
  // Area 1 was cleared many times but is listed once, and clearing 17 out of order didn't move the
  // current area.
  EXPECT_EQ(Record().clearExplores, (List<int>{1, 17}));
}

TEST_F(ProgressTest, AnOlderRecordIsBroughtUpToDate) {
  Json old = TownAt(3);
  old.erase("researchObjects");
  // The patch merges objects key by key, so the town's other entries stay as they were.
  old.merge_patch(Json::parse(R"({"currentWaves":9,"clearWaves":3,"dragTutorial":false,
      "hasResources":{"MECHANIC_KIT":0},"characterDatas":{"101":{"level":1,"currentHp":5,"working":2}}})"));
  EnterTownWith(old);
  // The clears are raised to one less than the current wave, 9. Below, a kit missing from the
  // record gets its starting 3, while one recorded as 0 stays used up.
  EXPECT_EQ(Record().clearWaves, 8);
  EXPECT_EQ(Rules().GetResource(Resource::Type::HP_KIT), 3);
  EXPECT_EQ(Rules().GetResource(Resource::Type::MECHANIC_KIT), 0);
  EXPECT_EQ(Record().characterDatas.at(101)->working, 0);
  EXPECT_EQ(Record().researchObjects.ValueOr("turret_gun"), 1);
  EXPECT_FALSE(Record().researchObjects.contains("turret_laser"));
  EXPECT_TRUE(Rules().GetPackageData(Rules().beginnerPackage));
}

TEST_F(ProgressTest, SkippingTheTutorialInTheMiddleOfABuildFreesItsWorkers) {
  // The record holds a single building, halfway through a build that keeps one of the three
  // workers.
  EnterTownWith(Json::parse(R"({"buildingDatas":{"2":{"state":1,"level":1,"workerCount":1}}})"));
  Rules().TutorialCompletePlayerData();
  EXPECT_EQ(Record().buildingDatas.Count(), 7);
  EXPECT_EQ(Rules().GetRestWorkerCount(), 3);
}

TEST_F(ProgressTest, ALessonThatTakesTheMechanicItemsTakesTheirCountToo) {
  EnterTownWith(TownAt(1));
  for (const auto lesson : {&GameManager::TutorialProduceMechanicReady, &GameManager::TutorialWinBattleReady}) {
    // An item is charged before each lesson, so the second one also has something to take away.
    Rules().ChargeObstacle(411);
    (Rules().*lesson)();
    EXPECT_TRUE(Record().obstacleDatas.empty());
    EXPECT_EQ(Rules().GetResource(Resource::Type::MECHANIC), 0);
  }
}

TEST_F(ProgressTest, TheBorrowedRosterIsNeverSaved) {
  EnterTown();
  // Raises the player's own roster first, so that its level 2 below proves that this roster came
  // back and not a fresh one.
  Rules().TestCharacterUpgrade();
  Rules().SaveGame();
  const Json own = game->State()["record"]["characterDatas"];

  Rules().ToggleCheat(Cheat::Type::CHARACTER_ALL_UNLOCK);
  EXPECT_TRUE(game->Shows("Cheat CHARACTER_ALL_UNLOCK ON"));
  EXPECT_EQ(CharacterManager::Instance().GetCurrentCharacters().Count(), 12);
  game->Pause();
  // Pausing saves while twelve characters are on loan, yet the saved record must keep the player's
  // own four.
  EXPECT_EQ(Saved()->characterDatas.Count(), 4);

  Rules().ToggleCheat(Cheat::Type::CHARACTER_ALL_UNLOCK);
  EXPECT_EQ(game->State()["record"]["characterDatas"], own);
  EXPECT_EQ(CharacterManager::Instance().GetData(101)->level, 2);
}

}  // namespace
}  // namespace vosk
