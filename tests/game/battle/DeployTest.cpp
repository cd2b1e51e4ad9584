/*
 * Drives the defence line through taps on the real screens and checks that three views of it
 * agree: the deck of cells, the cell each survivor or item remembers, and the units standing on
 * the grid. SetUp leaves each test with the line open, and a test that needs another start enters
 * the town again. Cells are named by column and line, as in 6_3. Tapping an occupied cell clears
 * it, and tapping an empty one opens the picker, so many tests tap one cell twice on purpose.
 */
#include <fmt/format.h>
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
    // The sandbags are killed inside a quiet wave, so nothing else on the line is hurt. The wave
    // is failed only after the kill and the update, and its result is what the tests then leave by
    // going to town.
    PlaceNew(411, "0_3");
    StartQuietWave();
    Kill(*UnitOn("0_3"));
    Grid().UpdateCharacterDatas();
    Battle().FailWave(true);
    game->Wait(1);
  }
};

// The cells of the deck that hold it.
int CellsOf(DeployType type, int id) {
  // A count and not a yes or no, so that a survivor standing twice shows as 2 and one who has
  // vanished from the deck as 0.
  return static_cast<int>(std::ranges::count_if(GameManager::Instance().GetPlayerData().currentDeck,
                                                [&](const auto& entry) { return entry.second->Holds(type, id); }));
}

// The picker's card of that survivor.
std::string CardOf(int id) {
  // Cards are numbered by place in the list of free survivors, so the name holds only until that
  // list changes. For a survivor who is not free, find returns the end and the number is one past
  // the last card.
  const auto free = CharacterManager::Instance().GetDeployAvailableCharacter();
  return fmt::format("SurvivorCard_{}", std::ranges::find(free, id, &CharacterData::id) - free.begin());
}

List<int> Ids(const List<ObstacleManager::Model>& rows) {
  List<int> ids;
  for (const auto& row : rows) ids.push_back(row->id);
  return ids;
}

TEST_F(DeployTest, TheGridShowsOneLockedLineThatExplainsItself) {
  EXPECT_EQ(Grid().currentDeployFieldItems.Count(), 7 * 5);
  // Building the grid again must not leave a second button for buying the line.
  Grid().SetBattleDeployFieldItem();
  game->Frames(2);
  EXPECT_EQ(std::ranges::count(game->Controls(), "ClickBuyLine", &Driver::Control::handler), 1);

  Tap("2_4");
  EXPECT_TRUE(Says("deploy_line_unlock_condition", 6));
  // A locked cell answers with the condition alone; the picker does not open behind it.
  EXPECT_FALSE(game->CanTap("ClickTab"));
}

TEST_F(DeployTest, ThePickerStandsInTheMiddleOfAWideScreenAndClearOfTheDays) {
  // The size is set before the town is entered anew, because SetUp has already entered it once
  // with the default options.
  options.width = 900;
  options.height = 1200;
  EnterRichTown();
  OpenLine();
  // The left edge, the middle and the right edge: the picker stays centred wherever the tapped
  // cell is.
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
  // Six survivors less these three leaves three, one short of the four a battle needs. Putting one
  // back on 6_3 makes four, and StartWave at the end then succeeds.
  for (const char* cell : {"2_0", "4_0", "3_1"}) Tap(cell);
  Tap("ClickBattle");
  EXPECT_FALSE(Battle().isStartGame);
  EXPECT_TRUE(Says("not_enough_battle_survivor", 4));
  ClosePopups();

  Tap("6_3");
  Tap("SurvivorCard_0");
  // The placement has to show in the deck, in the survivor's own data and in where the unit
  // stands.
  EXPECT_TRUE(Record().currentDeck.at("6_3")->Holds(DeployType::CHARACTER, 101));
  EXPECT_EQ(Record().characterDatas.at(101)->deploy, "6_3");
  EXPECT_LT(Distance(UnitOn("6_3")->Position(), {9.77f, -2.88f}), 0.01f);
  StartWave();
}

TEST_F(DeployTest, ASurvivorReturnsOnlyToAFreeCellAlsoBeforeTheGridIsBuilt) {
  // The town is entered again and the line left unopened, so the return has to work from the
  // record alone.
  EnterRichTown();
  GameManager& rules = Rules();
  const int holder = rules.GetBattleDeploy("2_0")->deployId;
  const auto survivor = CharacterManager::Instance().GetData(rules.GetBattleDeploy("4_0")->deployId);
  // Empties 4_0 in the deck only. The survivor then asks first for 2_0, which its holder keeps,
  // and next for 4_0, which is free and takes him back.
  rules.SetBattleDeploy("4_0", std::make_shared<DeployData>("4_0"));
  for (const auto& [cell, expected] : {std::pair{"2_0", holder}, {"4_0", survivor->id}}) {
    survivor->currentData->deploy = cell;
    Grid().CharacterReplace(*survivor);
    EXPECT_TRUE(rules.GetBattleDeploy(cell)->Holds(DeployType::CHARACTER, expected)) << cell;
  }
}

// The tutorial lines its survivors up anew without changing the cells they remember.
TEST_F(DeployTest, ASurvivorWhoStandsOnTheLineDoesNotAlsoReturnToTheCellRemembered) {
  const auto survivor = CharacterManager::Instance().GetData(Record().characterDatas.begin()->first);
  // Puts the tutorial's line-up in the deck, then rebuilds the grid from it and gives it two
  // frames to settle.
  const auto lineUp = [&] {
    Rules().TutorialBattleReady();
    Grid().SetBattleDeployFieldItem();
    game->Frames(2);
  };
  const std::pair<const char*, std::function<void()>> returns[] = {
      {"healed by a pack", [&] { CharacterManager::Instance().HealCharacterUseHPPack(survivor); }},
      {"back from a bed or a job", [&] { Rules().ReturnDeployCharacter(*survivor); }}};
  for (const auto& [how, comeBack] : returns) {
    SCOPED_TRACE(how);
    lineUp();
    // Clears 2_0 and seats the survivor on 6_3, so that 6_3 is the cell he remembers. The line-up
    // then puts him back on 2_0 without touching that memory.
    Tap("2_0");
    Tap("6_3");
    Tap(CardOf(survivor->id));
    lineUp();
    ASSERT_TRUE(Rules().GetBattleDeploy("2_0")->Holds(DeployType::CHARACTER, survivor->id));
    // The one whom the line has no room for stands on 6_3 for a while.
    Tap("6_3");
    Tap("SurvivorCard_0");
    // Clears 6_3 again. The remembered cell must be free here, or the return would be refused for
    // that reason and the test would prove nothing.
    Tap("6_3");
    ASSERT_EQ(survivor->currentData->deploy, "6_3");
    // Leaves the pack something to heal.
    survivor->currentData->currentHp = 1;
    comeBack();
    // 2 would mean that he came back to 6_3 while still standing on 2_0.
    EXPECT_EQ(CellsOf(DeployType::CHARACTER, survivor->id), 1);
  }
}

// A picker left open while a copy from the cloud takes the record's place still lists whom it listed before.
TEST_F(DeployTest, APickerOlderThanTheRecordPutsNobodyOnTwoCellsNorTwoOnOne) {
  const int first = Rules().GetBattleDeploy("2_0")->deployId;
  const int second = Rules().GetBattleDeploy("4_0")->deployId;
  // Frees both survivors and opens the picker on 6_3. The first is then seated there and the
  // record saved, which makes the copy that both rounds restore.
  for (const char* cell : {"2_0", "4_0", "6_3"}) Tap(cell);
  Tap(CardOf(first));
  for (const char* control : {"ClickOption", "ClickLogin", "Accept", "ClickSave", "new"}) Tap(control);
  ClosePopups();

  // In the copy the first stands on 6_3 and the second on no cell.
  for (const auto& [cell, survivor] : {std::pair{"2_0", first}, {"6_3", second}}) {
    SCOPED_TRACE(cell);
    // Clearing 6_3 frees the first survivor, and the next tap opens the picker on the round's
    // cell. The restore then puts him back on 6_3 behind the open picker. In round one the old
    // card would seat him on 2_0 as well; in round two it would seat the second survivor on the
    // occupied 6_3.
    Tap("6_3");
    Tap(cell);
    // Looked up before the restore, while the list still matches the cards on show.
    const std::string card = CardOf(survivor);
    for (const char* control : {"ClickOption", "ClickSave", "restore", "AnswerYes"}) Tap(control);
    ASSERT_TRUE(Says("success_load_data"));
    ClosePopups();
    Tap(card);
    EXPECT_EQ(CellsOf(DeployType::CHARACTER, first), 1);
    EXPECT_TRUE(Rules().GetBattleDeploy("6_3")->Holds(DeployType::CHARACTER, first));
    EXPECT_EQ(CellsOf(DeployType::CHARACTER, second), 0);
  }
}

// The developer's test battle shows every line, and what stands on one of them stays when it locks again.
TEST_F(DeployTest, WhatStandsOnALineThatLocksAgainIsNotOfferedForASecondCell) {
  // The cheat alone does not redraw the line, so the grid is rebuilt after each switch.
  const auto switchTestBattle = [&] {
    Rules().ToggleCheat(Cheat::Type::TEST_BATTLE);
    Grid().SetBattleDeployFieldItem();
    game->Frames(2);
  };
  switchTestBattle();
  Tap("2_0");
  Tap("0_7");
  Tap("SurvivorCard_0");
  PlaceNew(411, "1_7");
  switchTestBattle();

  // Nobody else is off the grid, and nothing else in stock.
  for (const char* tab : {"frame/character", "frame/obstacle_current"}) {
    Tap("2_0");
    Tap(tab);
    EXPECT_FALSE(game->CanTap("SurvivorCard_0") || game->CanTap("OwnedMechanicCard_0")) << tab;
    // Closed so that the next round's tap on the now empty 2_0 opens the picker afresh.
    Tap("frame/close");
  }
}

// What a kill would find after each of them.
TEST_F(DeployTest, EachChangeOfTheLineIsSavedAsItIsMadeAndTheDayWithTheNext) {
  // Each step pairs a change with what the saved record must show right after it. They run in
  // order and lean on each other: the survivor freed from 2_0 in the first is the one seated on
  // 6_3 in the second.
  const int survivor = Rules().GetBattleDeploy("2_0")->deployId;
  const int wood = Held(WOOD);
  const std::pair<std::function<void()>, std::function<bool(const PlayerData&)>> steps[] = {
      {[&] { Tap("2_0"); },
       [](const PlayerData& saved) { return saved.currentDeck.at("2_0")->type == DeployType::NONE; }},
      {[&] {
         Tap("6_3");
         Tap(CardOf(survivor));
       },
       [&](const PlayerData& saved) {
         const auto cell = saved.currentDeck.ValueOr("6_3");
         return cell && cell->Holds(DeployType::CHARACTER, survivor) &&
                saved.characterDatas.at(survivor)->deploy == "6_3";
       }},
      {[&] {
         Tap("0_2");
         Tap("frame/obstacle");
         Tap("turrets/rows/BuildMechanicCard_0");
       },
       [&](const PlayerData& saved) {
         const auto cell = saved.currentDeck.ValueOr("0_2");
         return cell && cell->type == DeployType::MECHANIC && saved.obstacleDatas.Count() == 1 &&
                saved.obstacleDatas.front()->deploy == "0_2" && saved.hasResources.at(WOOD) < wood;
       }},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(fmt::format("step {}", i));
    steps[i].first();
    EXPECT_TRUE(steps[i].second(*Saved()));
  }

  // The day's food is a spend, which waits for the next save, and so does the day: a kill finds both as they were.
  const int wave = Saved()->currentWaves;
  Tap("stage_0");
  EXPECT_EQ(Record().currentWaves, Record().clearWaves - 3);
  EXPECT_EQ(Saved()->currentWaves, wave);
  // Takes the turret built in the last step off its cell, a change of the line that carries the
  // waiting day into the save.
  Tap("0_2");
  EXPECT_EQ(Saved()->currentWaves, Record().clearWaves - 3) << "with the next change of the line";
}

TEST_F(DeployTest, BuildingOnTheLinePaysInFullOrNotAtAll) {
  // The cell must be empty when this runs, since a tap on an occupied one would clear it instead
  // of opening the picker.
  const auto build = [&] {
    Tap("0_2");
    Tap("frame/obstacle");
    Tap("turrets/rows/BuildMechanicCard_0");
  };
  const auto model = Items().GetModelData(312);
  const int wood = Held(WOOD);
  // A build costs twice the model's figures, so this is one iron short.
  Record().hasResources[IRON] = 2 * model->resourceIron - 1;
  build();
  EXPECT_TRUE(Says("not_enough_resource", TextManager::Get("iron")));
  // Wood was sufficient, but none of it may be taken when the iron falls short.
  EXPECT_EQ(Held(WOOD), wood);
  game->Back();
  game->Wait(1);
  EXPECT_EQ(Popups().at(0), "Shop");
  ClosePopups();

  // Now exactly the price, which must be enough and leaves 0 iron.
  ++Record().hasResources[IRON];
  build();
  EXPECT_EQ(Held(WOOD), wood - 2 * model->resourceWood);
  EXPECT_EQ(Held(IRON), 0);
  EXPECT_EQ(UnitOn("0_2")->GetObstacleData()->modelId, 312);

  Tap("0_2");
  EXPECT_EQ(Items().GetDeployAvailableDatas().Count(), 1) << "taken off the line, it is in stock";
  // Fills the stock up to the limit. Iron is at 0 as well by now, yet the refusal expected is the
  // one about the warehouse.
  while (Record().obstacleDatas.Count() < BuildingManager::Instance().MaxMechanic()) {
    Rules().ChargeObstacle(411);
  }
  build();
  EXPECT_TRUE(Says("not_enough_warehouse"));
}

TEST_F(DeployTest, ADestroyedItemIsGivenUpOnceOnTheWayToTown) {
  // A spare of the same model stays in stock, so the final count tells one removal from two: of 2
  // items, 1 must be left.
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
  // Gives up the wreck's item first, which frees its id for the next one charged.
  Items().RemoveDeploy(*wreck);
  const auto newer = Rules().ChargeObstacle(311);
  // The rest means something only if the id really was used again.
  ASSERT_EQ(newer->id, wreck->GetObstacleData()->id);

  // Both ways of giving up the wreck run once more. Removing by id alone would now take the newer
  // item.
  Items().ClearDestroyed();
  Items().RemoveDeploy(*wreck);
  EXPECT_EQ(Items().GetCurrentData(newer->id), newer);
  EXPECT_EQ(Record().obstacleDatas.Count(), 1);
  EXPECT_EQ(Held(MECHANIC), 1);
}

TEST_F(DeployTest, ARebuiltGridLeavesNoWreckBehind) {
  LoseSandbags();
  const Ref<Character> wreck = UnitOn("0_3");
  // Rebuilds the grid while the wreck is still on it, without the way through town that would
  // otherwise clear it.
  Rules().gameUIManager->ClickDeploy();
  game->Frames(2);
  EXPECT_FALSE(wreck->IsActive());
  Tap("ClickTown");
  EXPECT_EQ(Held(MECHANIC), 0);
}

TEST_F(DeployTest, SellingAsksAndPaysOnce) {
  const auto item = Rules().ChargeObstacle(315);
  const int expected = Record().coin + Rules().GetMechanicSellCost(*item);
  // Asked three times: the first is declined, the second sells, and the third says yes for an item
  // already sold. The coins must rise by one price only.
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
  // Research levels by kind. Level 2 of turret_gun shows as 312 and level 5 of turret_laser as
  // 345, while kinds without research, such as 321, appear in the factory list at their first
  // level.
  Record().researchObjects = {{"turret_gun", 2}, {"turret_laser", 5}, {"spikes", 1}};
  const auto next = [](int id) { return Items().GetNextResearchData(Items().GetModelData(id)); };

  EXPECT_EQ(Ids(Items().GetFactoryList()), (List<int>{312, 321, 331, 345, 411, 421, 431}));
  EXPECT_EQ(Ids(Items().GetResearchedDatas(ObstacleType::TURRET)), (List<int>{312, 345}));
  // Three cases: a researched kind leads to its next level, an unresearched one to its own first
  // level, and one at the top to nothing.
  EXPECT_EQ(next(312)->id, 313);
  EXPECT_EQ(next(321)->id, 321);
  EXPECT_EQ(next(345), nullptr);
  EXPECT_EQ(Ids(Items().GetResearchAvailabeDatas(2)), (List<int>{312, 345, 411, 421}));
  EXPECT_EQ(Items().GetProduceAvailableList(20).Count(), 7);
}

}  // namespace
}  // namespace vosk
