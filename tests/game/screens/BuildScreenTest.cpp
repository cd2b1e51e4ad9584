/*
 * Plays the building screens as a player would, by tapping buttons and cards and reading the
 * texts, popups and saved building state that follow. The first group covers upgrades: what they
 * cost, why they are refused and where the refusal leads. The second opens the farm's production
 * screen in SetUp and covers choosing survivors and batch lengths. Stand and StandAll put
 * buildings at a level and Raise leaves one under construction, so these calls come before a
 * screen is opened.
 */
#include "engine/ui/Text.h"
#include "game/presentation/ResourceListItem.h"
#include "game/screens/BuildingScreenTest.h"
#include "game/screens/PopupBuilding.h"
#include "game/screens/PopupBuildingProduct.h"

namespace vosk {
namespace {

class BuildScreenTest : public BuildingScreenTest {
 protected:
  void OpenUpgrade(Type type) {
    TapBuilding(type);
    Tap("ClickUpgrade");
  }
};

TEST_F(BuildScreenTest, AnUpgradeTakesWhatItShowsAndCloses) {
  Stand(Type::HQ, 4);
  // Taken as a copy, since the order placed below may change what the building's next level refers
  // to.
  const Building::LevelData next = *Data(Type::MINE).nextLevelData;
  OpenUpgrade(Type::MINE);
  EXPECT_TRUE(game->Shows("Mine Lv.3 → Lv.4"));
  EXPECT_TRUE(game->Shows(Util::GroupDigits(next.resourceWood)));
  EXPECT_TRUE(game->Shows(Util::GetTimeHourString(next.buildTime)));
  const PopupBuilding& popup = *FindComponent<PopupBuilding>();
  const std::pair<Ref<ResourceListItem>, int> costs[] = {{popup.woodResource, next.resourceWood},
                                                         {popup.ironResource, next.resourceIron},
                                                         {popup.foodResource, next.resourceFood},
                                                         {popup.plasmaResource, next.resourcePlasma}};
  // Without a cost of zero among the four, the loop would not show that such a cell is still
  // visible and ticked.
  ASSERT_TRUE(std::ranges::any_of(costs, [](const auto& cost) { return cost.second == 0; }));
  for (const auto& [cell, amount] : costs) {
    EXPECT_TRUE(cell->IsActive() && cell->checkObject->IsActive()) << amount;
    EXPECT_EQ(cell->numText->text, Util::GroupDigits(amount));
  }
  Tap("ClickBuild");
  EXPECT_EQ(Popups(), Names{});
  EXPECT_EQ(Saved(Type::MINE).state, State::BUILDING);
  // The stock starts at 2000 of each, and the order must take exactly the amounts on display.
  EXPECT_EQ(Rules().GetResource(Stock::WOOD), 2000 - next.resourceWood);
  EXPECT_EQ(Rules().GetResource(Stock::IRON), 2000 - next.resourceIron);
}

TEST_F(BuildScreenTest, AShortfallIsExplainedAndLeadsToTheShopOnlyForResources) {
  Stand(Type::HQ, 4);
  Rules().defaultWorker = 0;
  OpenUpgrade(Type::MINE);
  Tap("ClickBuild");
  // The message has a line for resources and a line for other needs. With no resource missing the
  // first is empty, so the text begins with a line break.
  EXPECT_TRUE(Hears("\n" + TextManager::Get("not_enough_worker")));
  EXPECT_EQ(Popups(), Names{"building"});

  Record().hasResources[Stock::IRON] = 0;
  Tap("ClickBuild");
  EXPECT_TRUE(Hears(TextManager::Format("not_enough_resource", "Iron") + "\n" + TextManager::Get("not_enough_worker")));
  // Only the missing iron brings up the shop, and it lies on top of the upgrade popup, which stays
  // open.
  EXPECT_EQ(Popups(), (Names{"Shop", "building"}));
  EXPECT_EQ(Saved(Type::MINE).level, 3);
}

TEST_F(BuildScreenTest, AMissingBuildingLeadsToThatBuilding) {
  // The headquarters is still being raised to 4, so it does not count as level 4 yet.
  Raise(Type::HQ, 4, 500);
  OpenUpgrade(Type::MINE);
  Tap("ClickBuild");
  EXPECT_TRUE(Hears("\n" + TextManager::Format("need_building_level", "Headquarters", 4)));
  game->Wait(1);
  EXPECT_EQ(Popups(), Names{});
  // The button to finish with coins can be tapped, which shows that the player was taken to the
  // headquarters under construction.
  EXPECT_TRUE(game->CanTap("ClickCoinComplete"));
}

TEST_F(BuildScreenTest, EachScreenLeadsToItsUpgradeOrSaysWhyNot) {
  const std::string higherHq = TextManager::Format("not_enough_hq_level", 4);
  // others is the level given to the whole town and level that of the tested building. An empty
  // refusal means that the upgrade popup must open.
  const struct {
    Type type;
    int others, level;
    bool underWay;
    std::string refusal;
  } cases[] = {
      {Type::HQ, 3, 3, false, ""},
      {Type::HQ, 2, 3, false, TextManager::Get("hq_upgrade_condition")},
      {Type::HQ, 20, 20, false, TextManager::Get("need_update")},
      {Type::WAREHOUSE, 4, 3, false, ""},
      {Type::WAREHOUSE, 3, 3, false, higherHq},
      {Type::WAREHOUSE, 4, 4, true, TextManager::Get("already_upgrading")},
      {Type::HOSPITAL, 4, 3, false, ""},
      {Type::HOSPITAL, 5, 4, true, TextManager::Get("already_upgrading")},
      {Type::FACTORY, 4, 3, false, ""},
      {Type::FACTORY, 3, 3, false, higherHq},
      {Type::FACTORY, 20, 20, false, TextManager::Get("need_update")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Util::Format("{0} at {1} among {2}", c.type, c.level, c.others));
    // The whole town is set first. The other way round, it would overwrite the level of the
    // building under test.
    StandAll(c.others);
    c.underWay ? Raise(c.type, c.level, 500) : Stand(c.type, c.level);
    OpenScreen(c.type);
    // underWay counts as 1: a building being raised to 4 is still shown as level 3.
    EXPECT_TRUE(game->Shows(Util::Format("{0} Lv.{1}", Buildings().GetName(c.type), c.level - c.underWay)));
    if (!c.refusal.empty()) EXPECT_TRUE(game->Shows(c.refusal)) << "on the grey button, before the tap";
    Tap("ClickUpgrade");
    if (c.refusal.empty()) {
      EXPECT_EQ(Popups(), Names{"building"});
    } else {
      EXPECT_TRUE(Hears(c.refusal));
    }
    ClosePopups();
  }
}

TEST_F(BuildScreenTest, TheLastLevelNeverReachesTheOrder) {
  StandAll(20);
  // The popup is opened directly, past the screens that would refuse earlier, so its own check for
  // the last level is what gets tested.
  PopupManager::Instance().Open<PopupBuilding>("building")->SetData(Buildings().GetData(Type::MINE));
  Tap("ClickBuild");
  EXPECT_TRUE(Hears(TextManager::Get("need_update")));
  EXPECT_EQ(Saved(Type::MINE).state, State::COMPLETE);
}

class ProductScreenTest : public BuildingScreenTest {
 protected:
  void SetUp() override {
    // The base class has to prepare the town before the record is changed and the screen opened.
    BuildingScreenTest::SetUp();
    // An empty stock keeps the full warehouse from blocking production. The first test fills it
    // later to get that refusal.
    Record().hasResources[Stock::FOOD] = 0;
    screen = PopupManager::Instance().Open<PopupBuildingProduct>("building_product");
    screen->SetData(Buildings().GetData(Type::FARM));
    game->Wait(0.5);
  }
  void TapCard(const std::string& list, int index) {
    // Cards are numbered from 0 within their list, so index 1 is the second survivor.
    Tap(Util::Format("{0}/list/view/rows/SurvivorCard_{1}", list, index));
  }

  Ref<PopupBuildingProduct> screen;
};

TEST_F(ProductScreenTest, SurvivorsGoToWorkAndComeOffItByTaps) {
  TapCard("free", 1);
  EXPECT_EQ(Saved(Type::FARM).workCharacters, List<int>{102});
  EXPECT_TRUE(ShowsText("product_working"));
  TapCard("workers", 1);
  // working holds the number of the building type, and 0 for nobody's worker. The tap hit an empty
  // slot, so nothing may change.
  EXPECT_EQ(Survivor(102).working, static_cast<int>(Type::FARM)) << "that slot is empty";
  TapCard("workers", 0);
  EXPECT_EQ(Survivor(102).working, 0);
  EXPECT_TRUE(ShowsText("product_resting"));

  Record().hasResources[Stock::FOOD] = Buildings().MaxResource(Stock::FOOD);
  TapCard("free", 0);
  game->Wait(3);
  EXPECT_EQ(std::ranges::count(game->Texts(), TextManager::Get("not_enough_warehouse")), 1) << "whole, and alone";
  // With the food at its maximum, choosing a survivor must not start production.
  EXPECT_EQ(Saved(Type::FARM).state, State::COMPLETE);
}

TEST_F(ProductScreenTest, ABatchNeedsASurvivorAndRunsForTheChosenTime) {
  EXPECT_TRUE(ShowsText("select_character")) << "on the grey button";
  Tap("ClickProduce");
  EXPECT_TRUE(Hears(TextManager::Get("select_character")));
  TapCard("free", 0);
  // The second card stands for a batch of 3600 seconds, as the amount and remaining time below
  // confirm.
  Tap("BatchCard_1");
  Tap("ClickProduce");
  EXPECT_EQ(Popups(), Names{});
  EXPECT_EQ(Saved(Type::FARM).amount, screen->CalculateProductAmount(3600));
  // The clock runs on while the taps are handled, hence the margin of 2 seconds.
  EXPECT_NEAR(Data(Type::FARM).RemainTime(), 3600, 2);
  EXPECT_EQ(Saved(Type::FARM).workCharacters, List<int>{101});
}

TEST_F(ProductScreenTest, OnlyTheShortestAndLongestBatchesLeaveThePlainRate) {
  Data(Type::FARM).currentLevelData->productAmount = 100;
  // The plain rate is 100 an hour, rounded down: 601 seconds give 16 and 72000 give 2000. At 600
  // the plain 16.7 becomes 25, half as much again, and at 108001 the plain 3000 drops to 2100,
  // seven tenths.
  for (const auto& [time, amount] : {std::pair{600, 25}, {601, 16}, {3600, 100}, {72000, 2000}, {108001, 2100}}) {
    EXPECT_EQ(screen->CalculateProductAmount(time), amount) << time;
  }
}

TEST_F(ProductScreenTest, APickBeyondTheLastSlotReplacesItsSurvivor) {
  // A copy is needed here, because each pick changes the screen's own list and the indexes below
  // refer to the original order.
  const auto free = screen->characterDatas;
  for (int i = 0; i < 3; ++i) screen->SelectCharacter(free[i]);
  // There are two slots. The third pick pushes out free[1], the survivor in the last slot, and
  // leaves the first alone.
  EXPECT_EQ(screen->selectedCharacterDatas, (SharedList<CharacterData>{free[0], free[2]}));
  screen->UnSelectCharacter(free[0]);
  // Removing a survivor leaves its slot empty, and the other does not move up.
  EXPECT_EQ(screen->selectedCharacterDatas, (SharedList<CharacterData>{nullptr, free[2]}));
  // Whoever comes off work goes to the end of the free list, so free[1], replaced first, stands
  // before free[0].
  EXPECT_EQ(screen->characterDatas, (SharedList<CharacterData>{free[3], free[1], free[0]}));
}

}  // namespace
}  // namespace vosk
