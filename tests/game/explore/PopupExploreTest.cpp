/*
 * Opens the explore screen from the town, picks survivors and starts trips by hand or
 * automatically, then compares food, tickets and finds with the record. Tests set the stock
 * directly in the record and often change it while the screen is open, which must follow. The last
 * suite repeats one check of the cards' layout for a range of window shapes.
 */
#include "game/explore/PopupExplore.h"

#include "engine/graphics/Geometry.h"
#include "engine/ui/Text.h"
#include "game/explore/ExploreManager.h"
#include "game/foundation/Names.h"
#include "game/presentation/PopupManager.h"
#include "game/town/BuildingManager.h"
#include "support/RecordTest.h"
#include "support/WindowShapes.h"

namespace vosk {
namespace {

using Resource::Type;

class PopupExploreTest : public RecordTest {
 protected:
  void SetUp() override { EnterTown(); }

  // Returns a reference into the record, so tests can set a stock through it as well as read it.
  static int& Held(Type type) { return Record().hasResources[type]; }

  int OpenAndReadCost() {
    Tap("ClickExplore");
    return FindComponent<PopupExplore>()->CurrentNeedFood();
  }
  // A picked survivor leaves the rows, so tapping the first card again takes the next one.
  void PickFirstFree() { Tap("rows/SurvivorCard_0"); }
  // Waits for the message, then goes back one step and lets a second pass, so the next tap meets
  // the screen beneath.
  void ExpectRefusal(const std::string& control, const std::string& message) {
    Tap(control);
    EXPECT_TRUE(game->WaitUntil([&] { return game->Shows(message); })) << message;
    game->Back();
    game->Wait(1);
  }
};

TEST_F(PopupExploreTest, TheTripPaysItsFoodAndTakesThePartyInOrder) {
  const int cost = OpenAndReadCost();
  EXPECT_LE(cost, 40) << "the first trip comes before the farm";
  // Three more than the price, so the remainder shows that exactly the price was taken.
  Held(Type::FOOD) = cost + 3;
  for (int i = 0; i < 3; ++i) PickFirstFree();
  // Gives up the first seat, 101's; the other two must keep their order.
  Tap("slots/Seat_0");
  Tap("footer/start");
  ASSERT_TRUE(game->WaitUntil(ExploreManager::HasInstance));
  EXPECT_EQ(Rules().GetExploreCharacters(), (List<int>{102, 103}));
  EXPECT_EQ(Held(Type::FOOD), 3);
}

TEST_F(PopupExploreTest, RefusalsSayWhyAndChangeNothing) {
  // With 9999 the automatic trip is still refused for want of stars; the tests below pass 1 and
  // get it.
  Rules().ClearExplore(1, 9999);
  Held(Type::FOOD) = 1;
  OpenAndReadCost();

  // Switched for this one refusal and switched back right after it.
  Rules().ToggleCheat(Cheat::Type::EXPLORE);
  ExpectRefusal("footer/start", TextManager::Get("select_character"));
  Rules().ToggleCheat(Cheat::Type::EXPLORE);
  ExpectRefusal("ClickAutoExplore", TextManager::Get("not_enough_explore_star"));
  ExpectRefusal("area_2", TextManager::Format("need_clear_wave", Rules().GetExplorePointData(2)->unlockWave, 2));
  // Tapping this area neither opens a message nor changes the chosen one.
  Tap("area_3");
  EXPECT_EQ(Popups().at(0), "explore");
  EXPECT_EQ(Rules().GetcurrentExplore(), 1);

  // With someone in the party, the refusal moves on to its next reason, the food, and leads to the
  // shop.
  PickFirstFree();
  ExpectRefusal("footer/start", TextManager::Format("not_enough_resource", TextManager::Get("food")));
  EXPECT_EQ(Popups().at(0), "shop");
  EXPECT_EQ(Held(Type::FOOD), 1);

  Held(Type::FOOD) = 1000;
  game->Back();
  game->Wait(1);
  EXPECT_FALSE(FindComponent<PopupExplore>()->exploreDisable->IsActive()) << "the food bought there counts";
}

TEST_F(PopupExploreTest, AGreyButtonSaysWhyBeforeTheTap) {
  Held(Type::FOOD) = 0;
  OpenAndReadCost();
  // Party and food are both missing here, but only the party is named; the food gets its turn once
  // someone is picked.
  EXPECT_TRUE(ShowsText("explore_go_party") && ShowsText("explore_auto_stars"));
  PickFirstFree();
  game->Wait(0.1);
  EXPECT_TRUE(ShowsText("explore_go_food") && !ShowsText("explore_go_party"));

  Rules().ClearExplore(1, 3);
  Held(Type::AUTO_TICKET) = 0;
  Held(Type::FOOD) = 1000;
  game->Wait(0.1);
  EXPECT_TRUE(ShowsText("explore_auto_tickets") && !ShowsText("explore_go_food"));
  Held(Type::AUTO_TICKET) = 1;
  game->Wait(0.1);
  EXPECT_FALSE(ShowsText("explore_auto_tickets"));
}

TEST_F(PopupExploreTest, AnAutomaticTripCostsFoodAndATicket) {
  Rules().ClearExplore(1, 1);
  // One sure drop of 7 coins makes the outcome exact: a firstMinDrop of 4 would bring 28.
  Rules().gameData->explorePointData[0]->dropItems = {{1, CheckPointType::COIN, "", 7, 100}};
  Held(Type::AUTO_TICKET) = 1;
  const int cost = OpenAndReadCost();
  Held(Type::FOOD) = cost;
  const int coins = Record().coin;

  Tap("ClickAutoExplore");
  EXPECT_EQ(Popups().at(0), "reward");
  EXPECT_EQ(Held(Type::FOOD), 0);
  EXPECT_EQ(Record().coin, coins + 7 * Rules().GetExplorePointData(1)->firstMinDrop);
  game->Back();
  // Food is down to 0 as well, yet the ticket is the reason given.
  ExpectRefusal("ClickAutoExplore", TextManager::Get("not_enough_auto_ticket"));
}

TEST_F(PopupExploreTest, AnAutomaticTripSaysWhatTheWarehouseHadNoRoomFor) {
  Rules().ClearExplore(1, 1);
  Rules().gameData->explorePointData[0]->dropItems = {{1, CheckPointType::RESOURCE, "2", 50, 100}};
  Held(Type::AUTO_TICKET) = 2;
  Held(Type::FOOD) = 1000;
  const int cap = BuildingManager::Instance().MaxResource(Type::WOOD);
  // Leaves room for 30. With a firstMinDrop of 4 the trip finds 200, so the message must speak of
  // 170.
  Held(Type::WOOD) = cap - 30;
  Tap("ClickExplore");

  Tap("ClickAutoExplore");
  const int found = 50 * Rules().GetExplorePointData(1)->firstMinDrop;
  EXPECT_TRUE(game->Shows(
      TextManager::Format("reward_left_out", Util::Format("{0} {1}", found - 30, ResourceName(Type::WOOD)))));
  EXPECT_EQ(Held(Type::WOOD), cap);
  game->Back();
  Held(Type::WOOD) = 0;
  Tap("ClickAutoExplore");
  EXPECT_EQ(Popups().at(0), "reward");
  // Only the start of the text is looked for, since the rest would hold an amount and a name.
  EXPECT_FALSE(game->Shows(TextManager::Get("reward_left_out").substr(0, 10))) << "all of it fitted";
}

// A tag on a card, the leader's on the first seat and the rescue's on the survivor on offer, leaves its level in sight.
class CardTagTest : public PopupExploreTest, public testing::WithParamInterface<WindowShape> {
 protected:
  // The shape goes into the options before the town is entered, since the game starts from them.
  void SetUp() override {
    PlayIn(GetParam(), options);
    EnterTown();
  }

  // Takes the corners into world space, so rectangles with different parents can be compared.
  static Rect Area(const std::string& path) {
    const Ref<SceneObject> object = SceneObject::Find(path);
    return BoundsOf(object->ToWorld(), object->LocalRect());
  }
  static void ExpectLevelBesideTag(const std::string& card, const std::string& tag) {
    const Ref<Text> level = SceneObject::Find(card + "/character/level")->GetComponent<Text>();
    // Level and tag must both be showing, or finding no overlap would mean nothing.
    ASSERT_TRUE(level->Object().IsActive()) << card;
    EXPECT_EQ(level->text, "Lv.1") << card;
    EXPECT_FALSE(level->Overflows()) << card;
    ASSERT_TRUE(SceneObject::Find(tag)->IsActive()) << tag;
    EXPECT_TRUE(IsEmpty(Intersection(Area(card + "/character/level"), Area(tag)))) << tag << " lies over the level";
  }
};

TEST_P(CardTagTest, TheLeaderAndTheRescueShowTheirLevelsBesideTheirTags) {
  OpenAndReadCost();
  // Someone has to sit on the first seat for the leader's tag to appear.
  PickFirstFree();
  game->Wait(0.5);
  const std::string paper = "Canvas/popups/explore/frame/paper/";
  ExpectLevelBesideTag(paper + "party/cards/slots/Seat_0", paper + "party/leader");
  ExpectLevelBesideTag(paper + "finds/cards/survivor", paper + "finds/cards/survivor/tag");
  const Json state = game->State();
  EXPECT_EQ(state["clipped"], Json::array());
  EXPECT_EQ(state["covered"], Json::array());
  EXPECT_EQ(state["tiny"], Json::array());
}

INSTANTIATE_TEST_SUITE_P(Shapes, CardTagTest, testing::ValuesIn(EveryWindowShape()),
                         [](const auto& info) { return ShapeName(info.param); });

}  // namespace
}  // namespace vosk
