/*
 * Checks what the town's economy gives and takes: coins, resources, workers, survivors on duty,
 * factory orders, mechanic items and boosts. Each case enters the same young town, sets a few held
 * amounts or levels directly in the live record and calls the rules as the screens would. Results
 * are read from that record, or from the saved one where the change must also have been stored.
 * Timed work is finished by skipping the clock and then completing it explicitly.
 */
#include "game/town/BuildingManager.h"
#include "game/units/CharacterManager.h"
#include "support/RecordTest.h"

namespace vosk {
namespace {

using enum Resource::Type;
using Building::State;

class EconomyTest : public RecordTest {
 protected:
  void SetUp() override { EnterTownWith(TownAt(1)); }
  static Building::Data& Site(Building::Type type) { return *BuildingManager::Instance().GetData(type); }
  // Gives a reference into the live record, so that a case can set an amount by assigning to it.
  static int& Held(Resource::Type type) { return Record().hasResources[type]; }
  static std::shared_ptr<CharacterData> Survivor(int id) { return CharacterManager::Instance().GetData(id); }
  static DeployData& CellOf(int id) { return *Record().currentDeck.at(Survivor(id)->currentData->deploy); }
};

TEST_F(EconomyTest, CoinsAreSpentOnlyWhenHeldAndNeverWrapAround) {
  // The town starts with 1000 coins: one more is refused with a message, and the exact sum is
  // accepted down to zero.
  EXPECT_FALSE(Rules().UseCoin(1001));
  EXPECT_TRUE(Says("not_enough_coin"));
  EXPECT_TRUE(Rules().UseCoin(1000));
  EXPECT_EQ(Record().coin, 0);
  // The second round adds to amounts already at or near the largest int, so they must stay there
  // and not turn negative.
  for (int i = 0; i < 2; ++i) {
    Rules().ChargeCoin(INT_MAX);
    Rules().ChargeResource(WOOD, INT_MAX, true);
  }
  EXPECT_EQ(Record().coin, INT_MAX);
  EXPECT_EQ(Held(WOOD), INT_MAX);
}

TEST_F(EconomyTest, GainsStopAtTheCapUnlessForced) {
  const int cap = BuildingManager::Instance().MaxResource(FOOD);
  // Of 50 gained 20 fit, which ends at the cap. The forced 50 then goes over it, and later plain
  // gains neither add to the surplus nor cut it back to the cap.
  Held(FOOD) = cap - 20;
  Rules().ChargeResource(FOOD, 50);
  EXPECT_EQ(Saved()->hasResources.at(FOOD), cap);
  Rules().ChargeResource(FOOD, 50, true);
  Rules().ChargeResource(FOOD, 50);
  Rules().ProductResource(FOOD, 70);
  EXPECT_EQ(Held(FOOD), cap + 50);
  // Production counts in full towards the running total, even though the full store took none of
  // it.
  EXPECT_EQ(Record().comulativeResources.at(FOOD), 70);

  Rules().Produce(Site(Building::Type::FARM));
  EXPECT_TRUE(Says("not_enough_warehouse"));
  // The refused order must not keep a worker.
  EXPECT_EQ(Rules().GetRestWorkerCount(), 3);
}

TEST_F(EconomyTest, AnOrderTakesAllOfItsCostsOrNone) {
  Building::Data& hq = Site(Building::Type::HQ);
  Building::Data& factory = Site(Building::Type::FACTORY);
  // Copied before the build, which raises the level, so that the costs checked below are those of
  // the order itself.
  const Building::LevelData level = *hq.nextLevelData;
  const ObstacleModelData& model = *Rules().gameData->obstacleDatas.front();
  Held(IRON) = 0;
  const auto before = Record().hasResources;
  EXPECT_FALSE(Rules().Build(hq));
  EXPECT_FALSE(Rules().Produce(factory, model));
  EXPECT_FALSE(Rules().Produce(factory, model, {Survivor(101)}));
  EXPECT_EQ(Record().hasResources, before);
  EXPECT_EQ(factory.currentData->state, State::COMPLETE);

  Held(IRON) = level.resourceIron;
  ASSERT_TRUE(Rules().Build(hq));
  EXPECT_EQ(Held(IRON), 0);
  EXPECT_EQ(Held(WOOD), before.at(WOOD) - level.resourceWood);
  const auto saved = Saved()->buildingDatas.at(1);
  // The new level is recorded at the start of the build; the finish time tells that it is still
  // under way.
  EXPECT_EQ(saved->level, 2);
  EXPECT_EQ(saved->finishTime, Util::CurrentTime() + level.buildTime);
  EXPECT_EQ(Rules().GetRestWorkerCount(), 3 - level.buildCharacter);
}

TEST_F(EconomyTest, WorkersRunOutAndComeBack) {
  Building::Data& mine = Site(Building::Type::MINE);
  // Three workers are free, so the fourth order is the one refused.
  for (int i = 0; i < 4; ++i) Rules().Produce(mine);
  EXPECT_TRUE(Says("not_enough_worker"));
  EXPECT_EQ(mine.currentData->workerCount, 3);
  Held(WORKER_EXTEND) = 2;
  // Three workers and two extra make five, of which three are busy.
  EXPECT_EQ(Rules().GetResource(WORKER), 2);
  // The fourth removal finds no worker at the mine and must change nothing, or the count would end
  // at six.
  for (int i = 0; i < 4; ++i) Rules().RemoveProduce(mine);
  EXPECT_EQ(mine.currentData->state, State::COMPLETE);
  EXPECT_EQ(Rules().GetResource(WORKER), 5);
}

TEST_F(EconomyTest, SurvivorsLeaveTheLineToWorkAndReturnToTheirCells) {
  Building::Data& farm = Site(Building::Type::FARM);
  Rules().Produce(farm, *Survivor(101));
  EXPECT_EQ(CellOf(101).type, DeployType::NONE);

  ASSERT_TRUE(Rules().Build(farm, {Survivor(102)}));
  // The build sends home the survivor who was producing there, and he gets back the cell he had
  // left.
  EXPECT_EQ(Survivor(101)->currentData->working, 0);
  EXPECT_TRUE(CellOf(101).Holds(DeployType::CHARACTER, 101));
  EXPECT_EQ(CellOf(102).type, DeployType::NONE);

  game->Skip(3600);
  BuildingManager::Instance().CompleteBuild(farm);
  EXPECT_TRUE(CellOf(102).Holds(DeployType::CHARACTER, 102));
  EXPECT_EQ(Saved()->characterDatas.at(102)->building, 0);
}

TEST_F(EconomyTest, AFactoryOrderIsResearchedAndCollectedOnce) {
  Building::Data& factory = Site(Building::Type::FACTORY);
  const ObstacleModelData& model = *Rules().gameData->obstacleDatas.front();
  ASSERT_TRUE(Rules().Produce(factory, model));
  game->Skip(model.produceTime);
  BuildingManager::Instance().CompleteProduce(factory);
  EXPECT_EQ(Record().researchObjects.at(model.path), model.level);

  Rules().ChargeObstacle();
  EXPECT_EQ(Saved()->currentProduceObstalce, 0);
  // The first collection clears the pending order, so the second finds nothing to give.
  Rules().ChargeObstacle();
  EXPECT_EQ(Record().obstacleDatas.Count(), 1);
  EXPECT_EQ(Held(MECHANIC), 1);
}

TEST_F(EconomyTest, MechanicItemsAreNumberedPricedAndGivenUp) {
  ObstacleModelData& model = *Rules().gameData->obstacleDatas.front();
  model.resourceIron = 100;
  model.produceTime = 300;
  SharedList<ObstacleCurrentData> items;
  for (int i = 0; i < 3; ++i) items.push_back(Rules().ChargeObstacle(model.id));
  // Full health at headquarters level 1. Below, level 3 and half health act together on the same
  // item, so 28 doesn't show the effect of either alone.
  EXPECT_EQ(Rules().GetMechanicSellCost(*items[0]), 103);
  Site(Building::Type::HQ).currentData->level = 3;
  items[0]->currentHp = items[0]->maxHp / 2;
  EXPECT_EQ(Rules().GetMechanicSellCost(*items[0]), 28);

  Rules().DeployObstacle("0_2", 2);
  Rules().SellMechanicItem(*items[2]);
  EXPECT_EQ(Record().currentDeck.at("0_2")->type, DeployType::NONE);

  // The id is used again, and giving up the old item twice must spare the new one.
  EXPECT_EQ(Rules().ChargeObstacle(model.id)->id, 2);
  Rules().DeployObstacle("0_2", 2);
  Rules().SellMechanicItem(*items[2]);
  EXPECT_EQ(Rules().GetObstacleAmount(model.id), 3);
  EXPECT_EQ(Record().currentDeck.at("0_2")->type, DeployType::MECHANIC);
}

TEST_F(EconomyTest, AnEqualBoostAddsUpAndAStrongerOneTakesOver) {
  const std::array<int, 4> steps[] = {
      // rate and seconds used, then those that hold
      {2, 600, 2, 600},
      {2, 600, 2, 1200},
      {3, 60, 3, 60},
      {2, 600, 3, 60},
  };
  // The rows build on each other. An equal rate adds its seconds, 600 to 1200; a higher one
  // replaces rate and time, even by a shorter time; a lower one is ignored.
  for (const auto& [rate, seconds, expectedRate, expectedRemain] : steps) {
    Rules().UseBoosting(rate, seconds);
    EXPECT_EQ(Rules().GetBoostingRemain(), expectedRemain);
    EXPECT_EQ(Rules().GetBoostingResourceRate(), expectedRate);
  }
  game->Skip(60);
  EXPECT_FALSE(Rules().IsBoostingResource());
  EXPECT_EQ(Rules().GetBoostingResourceRate(), 1);
}

}  // namespace
}  // namespace vosk
