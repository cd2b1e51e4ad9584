#include <nlohmann/json.hpp>

#include "BattleFixture.h"
#include "game/battle/DeployManager.h"
#include "game/battle/ObstacleManager.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/town/BuildingManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {
namespace {

using enum Resource::Type;

class DeployTest : public BattleFixture {
 protected:
  void SetUp() override {
    EnterRichTown();
    OpenLine();
  }
  static DeployManager& Grid() { return DeployManager::Instance(); }
  static ObstacleManager& Items() { return ObstacleManager::Instance(); }

  // Ends with the result showing, and the sandbags on 0_3 destroyed.
  void LoseSandbags() {
    PlaceNew(411, "0_3");
    StartQuietWave();
    Kill(*UnitOn("0_3"));
    Grid().UpdateCharacterDatas();
    Battle().FailWave(true);
    game->Wait(1);
  }
};

List<int> Ids(const List<ObstacleManager::Model>& rows) {
  List<int> ids;
  for (const auto& row : rows) ids.push_back(row->id);
  return ids;
}

TEST_F(DeployTest, TheGridShowsOneLockedLineThatExplainsItself) {
  EXPECT_EQ(Grid().currentDeployFieldItems.Count(), 7 * 5);
  Grid().SetBattleDeployFieldItem();
  game->Frames(2);
  EXPECT_EQ(std::ranges::count(game->Controls(), "ClickBuyLine", &Driver::Control::handler), 1);

  Tap("2_4");
  EXPECT_TRUE(Says("deploy_line_unlock_condition", 6));
  EXPECT_FALSE(game->CanTap("ClickTab"));
}

TEST_F(DeployTest, ThePickerStandsInTheMiddleOfAWideScreenAndClearOfTheDays) {
  options.width = 900;
  options.height = 1200;
  EnterRichTown();
  OpenLine();
  for (const char* cell : {"0_2", "3_2", "6_2"}) {
    SCOPED_TRACE(cell);
    Tap(cell);
    EXPECT_NEAR(SceneObject::Find("deploy_indicator")->Position().x, 0, 1);
    EXPECT_FALSE(game->CanTap("stage_0"));
    Tap("ClickStageSelect");
    EXPECT_FALSE(game->CanTap("deploy_indicator/outside")) << "the days give way to the picker and it to them";
    EXPECT_TRUE(game->CanTap("stage_0"));
  }
}

TEST_F(DeployTest, ASurvivorIsMovedByTapsAndFourAreNeeded) {
  for (const char* cell : {"2_0", "4_0", "3_1"}) Tap(cell);
  Tap("ClickBattle");
  EXPECT_FALSE(Battle().isStartGame);
  EXPECT_TRUE(Says("not_enough_battle_survivor", 4));
  ClosePopups();

  Tap("6_3");
  Tap("SurvivorCard_0");
  EXPECT_TRUE(Record().currentDeck.at("6_3")->Holds(DeployType::CHARACTER, 101));
  EXPECT_EQ(Record().characterDatas.at(101)->deploy, "6_3");
  EXPECT_LT(Distance(UnitOn("6_3")->Position(), {9.77f, -2.88f}), 0.01f);
  StartWave();
}

TEST_F(DeployTest, ASurvivorReturnsOnlyToAFreeCellAlsoBeforeTheGridIsBuilt) {
  EnterRichTown();
  GameManager& rules = Rules();
  const int holder = rules.GetBattleDeploy("2_0")->deployId;
  const auto survivor = CharacterManager::Instance().GetData(rules.GetBattleDeploy("4_0")->deployId);
  rules.SetBattleDeploy("4_0", std::make_shared<DeployData>("4_0"));
  for (const auto& [cell, expected] : {std::pair{"2_0", holder}, {"4_0", survivor->id}}) {
    survivor->currentData->deploy = cell;
    Grid().CharacterReplace(*survivor);
    EXPECT_TRUE(rules.GetBattleDeploy(cell)->Holds(DeployType::CHARACTER, expected)) << cell;
  }
}

TEST_F(DeployTest, BuildingOnTheLinePaysInFullOrNotAtAll) {
  const auto build = [&] {
    Tap("0_2");
    Tap("frame/obstacle");
    Tap("turrets/rows/BuildMechanicCard_0");
  };
  const auto model = Items().GetModelData(312);
  const int wood = Held(WOOD);
  Record().hasResources[IRON] = 2 * model->resourceIron - 1;
  build();
  EXPECT_TRUE(Says("not_enough_resource", TextManager::Get("iron")));
  EXPECT_EQ(Held(WOOD), wood);
  game->Back();
  game->Wait(1);
  EXPECT_EQ(Popups().at(0), "Shop");
  ClosePopups();

  ++Record().hasResources[IRON];
  build();
  EXPECT_EQ(Held(WOOD), wood - 2 * model->resourceWood);
  EXPECT_EQ(Held(IRON), 0);
  EXPECT_EQ(UnitOn("0_2")->GetObstacleData()->modelId, 312);

  Tap("0_2");
  EXPECT_EQ(Items().GetDeployAvailableDatas().Count(), 1) << "taken off the line, it is in stock";
  while (Record().obstacleDatas.Count() < BuildingManager::Instance().MaxMechanic()) {
    Rules().ChargeObstacle(411);
  }
  build();
  EXPECT_TRUE(Says("not_enough_warehouse"));
}

TEST_F(DeployTest, ADestroyedItemIsGivenUpOnceOnTheWayToTown) {
  Rules().ChargeObstacle(411);
  LoseSandbags();
  const Ref<Character> wreck = UnitOn("0_3");
  Tap("ClickTown");
  EXPECT_EQ(Record().obstacleDatas.Count(), 1);
  EXPECT_EQ(Held(MECHANIC), 1);
  EXPECT_FALSE(wreck->IsActive());
}

TEST_F(DeployTest, ADestroyedItemNeverTakesANewerOneOfItsIdWithIt) {
  LoseSandbags();
  const Ref<Character> wreck = UnitOn("0_3");
  Items().RemoveDeploy(*wreck);
  const auto newer = Rules().ChargeObstacle(311);
  ASSERT_EQ(newer->id, wreck->GetObstacleData()->id);

  Items().ClearDestroyed();
  Items().RemoveDeploy(*wreck);
  EXPECT_EQ(Items().GetCurrentData(newer->id), newer);
  EXPECT_EQ(Record().obstacleDatas.Count(), 1);
  EXPECT_EQ(Held(MECHANIC), 1);
}

TEST_F(DeployTest, ARebuiltGridLeavesNoWreckBehind) {
  LoseSandbags();
  const Ref<Character> wreck = UnitOn("0_3");
  Rules().gameUIManager->ClickDeploy();
  game->Frames(2);
  EXPECT_FALSE(wreck->IsActive());
  Tap("ClickTown");
  EXPECT_EQ(Held(MECHANIC), 0);
}

TEST_F(DeployTest, SellingAsksAndPaysOnce) {
  const auto item = Rules().ChargeObstacle(315);
  const int expected = Record().coin + Rules().GetMechanicSellCost(*item);
  for (const char* answer : {"ClickNo", "ClickYes", "ClickYes"}) {
    Items().SellMechanicItem(item);
    game->Wait(0.5);
    Tap(answer);
  }
  EXPECT_EQ(Record().coin, expected);
  EXPECT_TRUE(Record().obstacleDatas.empty());
}

TEST_F(DeployTest, TheListsFollowTheResearch) {
  Items().SetModelData(Rules().gameData->obstacleDatas);
  Record().researchObjects = {{"turret_gun", 2}, {"turret_laser", 5}, {"spikes", 1}};
  const auto next = [](int id) { return Items().GetNextResearchData(Items().GetModelData(id)); };

  EXPECT_EQ(Ids(Items().GetFactoryList()), (List<int>{312, 321, 331, 345, 411, 421, 431}));
  EXPECT_EQ(Ids(Items().GetResearchedDatas(ObstacleType::TURRET)), (List<int>{312, 345}));
  EXPECT_EQ(next(312)->id, 313);
  EXPECT_EQ(next(321)->id, 321);
  EXPECT_EQ(next(345), nullptr);
  EXPECT_EQ(Ids(Items().GetResearchAvailabeDatas(2)), (List<int>{312, 345, 411, 421}));
  EXPECT_EQ(Items().GetProduceAvailableList(20).Count(), 7);
}

}  // namespace
}  // namespace vosk
