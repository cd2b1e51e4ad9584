/*
 * Drives the warehouse screen: crafting three items into a better one, selling within a daily
 * budget, and listing the stock. An item in a slot or in a craft under way has left the stock, so
 * many checks compare Held() before and after to show that nothing is lost or doubled. Tests that
 * must catch a moment in between use the driver's own tap and count the frames themselves.
 */
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "game/screens/BuildingScreenTest.h"
#include "game/screens/PopupBuildingWarehouse.h"
#include "game/screens/WarehouseResourceList.h"

namespace vosk {
namespace {

class WarehouseScreenTest : public BuildingScreenTest {
 protected:
  // Three of these always make one of level 2.
  void OpenWithParts(int count) {
    // Replaces the whole item stock with `count` attack items of level 1: the inner map goes from
    // level to count.
    Record().hasCharacterItems = {{Item::ATK, {{1, count}}}};
    OpenScreen(Type::WAREHOUSE);
  }
  void FillSlots() {
    for (const char* slot : {"slot1", "slot2", "slot3"}) Pick(slot);
  }
};

TEST_F(WarehouseScreenTest, ThreeItemsAndCoinsMakeOneThatArrivesWhenTheBoxOpens) {
  OpenWithParts(3);
  Pick("slot1");
  EXPECT_TRUE(ShowsText("warehouse_craft_need")) << "on the grey button";
  // With one slot filled the craft must do nothing. The next tap on the slot gives its item back,
  // so all 3 are held again.
  Tap("ClickCraft");
  Tap("slot1");
  EXPECT_EQ(Held(Item::ATK, 1), 3);

  FillSlots();
  EXPECT_FALSE(ShowsText("warehouse_craft_need"));
  Record().coin = 0;
  Tap("ClickCraft");
  EXPECT_TRUE(ShowsText("not_enough_coin"));
  Tap("Close");

  // Exactly the price of three items, so a successful craft leaves 0 coins.
  Record().coin = 3 * Rules().GetItemCraftCost(1);
  game->Tap("ClickCraft");
  EXPECT_EQ(Record().coin, 0);
  // Paid for but not yet delivered: the item arrives only as the box opens, and closing the popups
  // later must not add it again.
  EXPECT_EQ(Held(Item::ATK, 2), 0);
  game->Wait(1.5);
  EXPECT_EQ(Held(Item::ATK, 2), 1);
  ClosePopups();
  EXPECT_EQ(Held(Item::ATK, 2), 1);
  EXPECT_EQ(Held(Item::ATK, 1), 0);
}

TEST_F(WarehouseScreenTest, WhatTheScreenHoldsReachesTheStockOnceHoweverItGoes) {
  const std::pair<const char*, Action> ways[] = {
      {"closed", [&] { game->Tap("Close"), game->Wait(3); }},
      {"removed", [&] { PopupManager::Instance().CloseAll(), game->Wait(3); }},
      {"paused", [&] { game->Pause(); }},
      {"resumed", [&] { game->Pause(), game->Resume(), game->Wait(3), ClosePopups(); }},
      {"quit", [&] { game->Quit(); }},
  };
  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    // Of four items, three go into the craft and the fourth into slot 2 again, so the stock holds
    // none. However the screen is left, one item of level 1 and one of level 2 must come back.
    OpenWithParts(4);
    FillSlots();
    game->Tap("ClickCraft");
    game->Tap("slot2");
    game->Frames(1);
    game->Tap("ItemRow_0");
    ASSERT_EQ(Held(Item::ATK, 1) + Held(Item::ATK, 2), 0);
    leave();

    EnterTown();
    EXPECT_EQ(Held(Item::ATK, 1), 1);
    EXPECT_EQ(Held(Item::ATK, 2), 1);
  }
}

TEST_F(WarehouseScreenTest, ASecondCraftDuringTheFirstKeepsBothResults) {
  OpenWithParts(6);
  FillSlots();
  game->Tap("ClickCraft");
  for (const char* control : {"slot1", "ItemRow_0", "slot2", "ItemRow_0", "slot3", "ItemRow_0"})
    game->Tap(control), game->Frames(1);
  // Shows that the slots were filled again before the first result arrived, which is the case
  // under test.
  ASSERT_EQ(Held(Item::ATK, 2), 0);
  Tap("ClickCraft");
  game->Wait(4);
  EXPECT_EQ(Held(Item::ATK, 2), 2);
}

TEST_F(WarehouseScreenTest, OnlyAnItemThatIsHeldAndCanImproveGoesIntoASlot) {
  OpenWithParts(1);
  Tap("slot1");
  // The stock changes while the picker is open, so its row names an item that is no longer held.
  // The one now held is of level 3 and cannot improve, so the picker then has nothing to offer.
  Record().hasCharacterItems = {{Item::HP, {{3, 2}}}};
  Tap("ItemRow_0");
  Tap("slot1");
  EXPECT_TRUE(ShowsText("item_picker_empty"));
  ClosePopups();
  EXPECT_EQ(Held(Item::ATK, 1), 0);
}

TEST_F(WarehouseScreenTest, SalesStopAtTheDaysBudgetAndGoOnTheNextDay) {
  const int price = Rules().GetItemSellCost(1);
  // One coin short of two sales: the first leaves price - 1, too little for the second. Of the
  // answers No, Yes, Yes only the first Yes sells, so 2 of 3 items remain.
  Record().remainSellCost = 2 * price - 1;
  OpenWithParts(3);
  for (const char* answer : {"ClickNo", "ClickYes", "ClickYes"}) {
    Tap("ItemSaleCard_0");
    Tap(answer);
  }
  EXPECT_EQ(Held(Item::ATK, 1), 2);
  EXPECT_EQ(Record().coin, 5000 + price);

  ComeBack(DateTime::kDay);
  OpenScreen(Type::WAREHOUSE);
  Tap("ItemSaleCard_0");
  Tap("ClickYes");
  EXPECT_EQ(Held(Item::ATK, 1), 1);
  EXPECT_TRUE(game->Shows(Util::GroupDigits(Rules().totalSellCost - price)));
}

TEST_F(WarehouseScreenTest, TheStockListsResourcesAndThenBoostersFromTheShortest) {
  // Given longest first, so the expected order, 60 before 3600, can only come from sorting. The
  // count of 1200 also tests the grouping of digits.
  Record().hasBuildingBooster = {{3600, 1}, {60, 1200}};
  OpenScreen(Type::WAREHOUSE);
  const auto rows = FindComponent<WarehouseResourceList>()->GetList();
  EXPECT_EQ(rows.front()->GetData().resourceType, Stock::FOOD);
  EXPECT_EQ(rows[rows.Count() - 2]->GetData().time, 60);
  EXPECT_EQ(rows.back()->GetData().time, 3600);
  EXPECT_TRUE(game->Shows(Util::Format("2000/{0}", Buildings().MaxResource(Stock::FOOD))));
  EXPECT_TRUE(game->Shows("X1,200"));

  // The legend names them in their order, and breaks only between two names.
  const Text& legend = *FindComponent<PopupBuildingWarehouse>()->repairTitleText;
  // Line breaks are taken out to compare the names and their order. Where the text breaks is
  // checked separately below.
  std::string joined = legend.text;
  std::erase(joined, '\n');
  EXPECT_EQ(joined, "(Food/Wood/Iron/Repair Kit/Healing Pack/First-Aid Kit/Toolbox/Speed-Up)");
  EXPECT_EQ(legend.Layout().lineCount, 2);
  EXPECT_NE(legend.text.find("/\n"), std::string::npos);
  EXPECT_GE(legend.Layout().fontSize, 16) << "big enough to read";
}

}  // namespace
}  // namespace vosk
