/*
 * Drives the factory's research screen by taps and compares the result with the saved record, the
 * rules and the texts on show. Tests set the researched levels and stocks first and open the
 * screen afterwards, so that it is drawn from that state. Cards are tapped by position but known
 * by model id, and Order and Choose translate between the two.
 */
#include "engine/ui/Text.h"
#include "game/presentation/ResourceListItem.h"
#include "game/screens/BuildingScreenTest.h"
#include "game/screens/MechanicObjectList.h"
#include "game/screens/PopupBuildingFactory.h"

#include <tuple>

namespace vosk {
namespace {

class FactoryScreenTest : public BuildingScreenTest {
 protected:
  // Reads the rows of the current popup, so the factory screen has to be the one in front.
  static std::vector<int> Order() {
    std::vector<int> ids;
    const auto list = PopupManager::Instance().GetCurrentPopup()->GetComponentInChildren<MechanicObjectList>();
    for (const auto& row : list->GetList()) ids.push_back(row->GetData()->id);
    return ids;
  }
  // A card is named after its place in the list, which is read anew on each call because research
  // reorders it. With the order 321, 411, 421, 311, choosing 311 taps MechanicCard_3. An id that
  // is not listed gives the list's size, a card past the end.
  void Choose(int id) {
    const std::vector<int> ids = Order();
    Tap("MechanicCard_" + std::to_string(std::ranges::find(ids, id) - ids.begin()));
  }
};

TEST_F(FactoryScreenTest, NewFamiliesComeFirstThenKnownOnesThenLockedOnesAsTheyUnlock) {
  Record().researchObjects = {{"turret_gun", 1}};
  OpenScreen(Type::FACTORY);
  // The gun is known at level 1, yet its row still carries the first level's id, 311. It stands
  // after the new families 321, 411 and 421 and before the locked 431, 331 and 341.
  EXPECT_EQ(Order(), (std::vector{321, 411, 421, 311, 431, 331, 341}));
}

TEST_F(FactoryScreenTest, ResearchIsPaidForAndTheNextVisitOffersTheNextLevel) {
  Record().researchObjects.clear();
  StandAll(5);
  OpenScreen(Type::FACTORY);
  EXPECT_TRUE(ShowsText("possible_research"));
  Tap("ClickProduce");
  const ObstacleModelData& gun = *ObstacleManager::Instance().GetModelData(311);
  EXPECT_EQ(Popups(), Names{});
  EXPECT_EQ(Rules().GetResource(Stock::WOOD), 2000 - gun.resourceWood);

  ComeBack(gun.produceTime);
  TapBuilding(Type::FACTORY);
  // The first tap after the return may bring up something other than the screen, so whatever is
  // open is closed before the factory is opened for the next order.
  ClosePopups();
  OpenScreen(Type::FACTORY);
  Choose(311);
  EXPECT_TRUE(ShowsText("possible_levelup"));
  Tap("ClickProduce");
  // The row is still found by 311, but the order placed is for the next level, 312.
  EXPECT_EQ(Record().currentProduceObstalce, 312);
}

TEST_F(FactoryScreenTest, EachRefusalSaysWhyAndOrdersNothing) {
  Record().researchObjects = {{"turret_gun", 1}, {"turret_mortar", 5}};
  Stand(Type::FACTORY, 1);
  Record().hasResources[Stock::WOOD] = 0;
  // With no wood and no workers, 411 fails on two counts at once, and its refusal has to join both
  // lines with a line break.
  Rules().defaultWorker = 0;
  // The state line names the level a locked family needs, but not the one its level-up needs; shortfalls are
  // crossed off in the costs.
  const std::tuple<int, std::string, std::string> cases[] = {
      {421, TextManager::Format("require_factory_level", 2), TextManager::Format("require_factory_level", 2)},
      {311, TextManager::Format("require_factory_level", 5), ""},
      {411, TextManager::Format("not_enough_resource", "Wood") + "\n" + TextManager::Get("not_enough_worker"),
       TextManager::Get("possible_research")},
  };
  OpenScreen(Type::FACTORY);
  const PopupBuildingFactory& screen = *FindComponent<PopupBuildingFactory>();
  for (const auto& [id, refusal, state] : cases) {
    Choose(id);
    // The state line is checked before the tap and the refusal after it. For 311 they differ: the
    // line stays empty although the tap is refused for the factory's level.
    EXPECT_EQ(screen.currentSelectState->text, state) << id;
    Tap("ClickProduce");
    EXPECT_TRUE(Hears(refusal)) << id;
  }
  EXPECT_EQ(Saved(Type::FACTORY).state, State::COMPLETE);
}

TEST_F(FactoryScreenTest, ACostOfNothingShowsAsATickedZero) {
  Record().researchObjects.clear();
  StandAll(5);
  // None held against none needed still counts as enough, so the tick must show even at this
  // limit.
  Record().hasResources[Stock::FOOD] = 0;
  OpenScreen(Type::FACTORY);
  const PopupBuildingFactory& screen = *FindComponent<PopupBuildingFactory>();
  const ResourceListItem& food = *screen.foodResourceItem;
  ASSERT_TRUE(food.IsActive()) << "a first level costs no food";
  EXPECT_EQ(food.numText->text, "0");
  EXPECT_TRUE(food.checkObject->IsActive()) << "with none held";
}

TEST_F(FactoryScreenTest, AFamilyAtItsLastLevelShowsNoCosts) {
  StandAll(20);
  for (const auto& model : ObstacleManager::Instance().GetModelDatas()) Record().researchObjects[model->path] = 5;
  OpenScreen(Type::FACTORY);
  EXPECT_FALSE(ShowsText("research_time"));
  Tap("ClickProduce");
  EXPECT_TRUE(Hears(TextManager::Get("max_level")));
  EXPECT_EQ(Saved(Type::FACTORY).state, State::COMPLETE);
}

TEST_F(FactoryScreenTest, OwnedItemsAreSoldHereAndInTheWarehouse) {
  Rules().ToggleCheat(Cheat::Type::ALL_MECHANIC_CHARGE);
  OpenScreen(Type::FACTORY);
  // While the cheat is on, choosing a card adds an item to the stock, so three taps give three
  // items to sell. The second toggle ends this before the sales.
  for (int i = 0; i < 3; ++i) Choose(411);
  Rules().ToggleCheat(Cheat::Type::ALL_MECHANIC_CHARGE);
  // Taken before the first sale. The three items are of one model, so a single price serves for
  // both sales.
  const int price = Rules().GetMechanicSellCost(*Record().obstacleDatas[0]);
  const int cap = Buildings().MaxMechanic();

  Tap("OwnedMechanicCard_0");
  Tap("ClickYes");
  EXPECT_TRUE(game->Shows(Util::Format("(2/{0})", cap)));
  ClosePopups();
  OpenScreen(Type::WAREHOUSE);
  Tap("OwnedMechanicCard_1");
  Tap("ClickYes");
  // Three items less one sold in the factory and one here leave one, which shows that both screens
  // sell from the same stock.
  EXPECT_TRUE(game->Shows(Util::Format("1 / {0}", cap)));
  EXPECT_EQ(Record().coin, 5000 + 2 * price);
}

}  // namespace
}  // namespace vosk
