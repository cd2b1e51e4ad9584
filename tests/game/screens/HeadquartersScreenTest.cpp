/*
 * Plays the headquarters screen, where survivors are given items, levelled up, employed and reset,
 * and checks both the texts and the saved record. Tests change the record directly and open the
 * screen afterwards; where the roster must follow, ReloadRoster is called in between. Cards count
 * from 0 and survivor ids from 101, so SurvivorCard_1 is survivor 102.
 */
#include "game/screens/BuildingScreenTest.h"
#include "game/screens/CharacterItemIndicator.h"

namespace vosk {
namespace {

class HeadquartersScreenTest : public BuildingScreenTest {
 protected:
  // Puts a survivor at a level without paying for it, with one item in each slot so that a
  // level-up lacks no item. The history holds one entry per level gained, so level 3 has two.
  // Level must be at least 1, or the size turns negative.
  static void Train(int id, int level) {
    CharacterCurrentData& saved = Survivor(id);
    saved.level = level;
    saved.levelItems.resize(level - 1);
    saved.itemATK = saved.itemHP = saved.itemCRI = 1;
    ReloadRoster();
  }
};

TEST_F(HeadquartersScreenTest, ThreeItemsAndCoinsBuyALevelThatIsRevealedInTurnAndKept) {
  // The three items have different levels, so a bonus shown beside the wrong stat would be
  // noticed.
  Record().hasCharacterItems = {{Item::ATK, {{2, 1}}}, {Item::HP, {{1, 1}}}, {Item::CRI, {{3, 1}}}};
  const CharacterStatData before = CharacterManager::Instance().GetData(102)->statData;
  OpenScreen(Type::HQ);
  Tap("SurvivorCard_1");
  EXPECT_FALSE(game->CanTap("ClickCharacterReset"));
  Pick("item_atk");
  EXPECT_TRUE(game->Shows(Util::Format("{0}+2", before.atk)));
  Pick("item_hp");
  Tap("ClickLevelup");
  EXPECT_EQ(Popups(), Names{"hq"}) << "a slot is still empty";

  Pick("item_cri");
  // Tapped through the game itself, since the next check has to catch the moment before the attack
  // line appears.
  game->Tap("ClickLevelup");
  const CharacterStatData after = CharacterManager::Instance().GetData(102)->statData;
  const std::string attack = Util::Format("{0} -> {1}(2)", before.atk, after.atk);
  const std::string critical = Util::Format("{0} -> {1}(3)", before.cri, after.cri);
  EXPECT_FALSE(game->Shows(attack));
  ASSERT_TRUE(game->WaitUntil([&] { return game->Shows(attack); }));
  // The critical line is due about one second after the attack line: still hidden at 0.9 seconds,
  // on show at 1.1.
  game->Wait(0.9);
  EXPECT_FALSE(game->Shows(critical));
  game->Wait(0.2);
  EXPECT_TRUE(game->Shows(critical));
  Tap("Close");
  EXPECT_TRUE(game->Shows("Lv.2 Amos"));

  ComeBack();
  EXPECT_EQ(Survivor(102).level, 2);
  // The costs are indexed by the level being left, so going from 1 to 2 costs entry 1.
  EXPECT_EQ(Record().coin, 5000 - CharacterManager::Instance().levelupCosts[1]);
  // The spent item must be neither back in the store nor still in the slot.
  EXPECT_EQ(Held(Item::ATK, 2) + Survivor(102).itemATK, 0);
}

TEST_F(HeadquartersScreenTest, ALevelIsRefusedAboveTheHeadquartersWithoutCoinsAndAtTheTop) {
  Train(101, 3);
  Raise(Type::HQ, 3, 500);
  OpenScreen(Type::HQ);
  EXPECT_TRUE(game->Shows(TextManager::Format("not_enough_hq_level", 3))) << "under the grey button";
  Tap("ClickLevelup");
  EXPECT_TRUE(Hears(TextManager::Format("not_enough_hq_level", 3)));
  ClosePopups();

  // With the headquarters at level 3 its refusal falls away, and the missing coins are what stops
  // the level-up. The item stays in its slot.
  Stand(Type::HQ, 3);
  Record().coin = 0;
  OpenScreen(Type::HQ);
  Tap("ClickLevelup");
  EXPECT_TRUE(ShowsText("not_enough_coin"));
  EXPECT_EQ(Survivor(101).level, 3);
  EXPECT_EQ(Survivor(101).itemATK, 1);
  ClosePopups();

  // Three entries cover levels 0 to 2, so a survivor at level 3 has no further cost and counts as
  // being at the top.
  CharacterManager::Instance().levelupCosts.resize(3);
  OpenScreen(Type::HQ);
  EXPECT_TRUE(game->Shows("MAX Level"));
  Tap("ClickLevelup");
  EXPECT_EQ(Popups(), Names{"hq"});
}

TEST_F(HeadquartersScreenTest, ThePickerGoesWithoutAChoiceAndAFilledSlotEmptiesAtOnce) {
  Record().hasCharacterItems = {{Item::ATK, {{1, 1}}}};
  OpenScreen(Type::HQ);
  Pick("item_hp");
  EXPECT_EQ(Survivor(101).itemHP + Survivor(101).itemATK, 0) << "its one row was the empty one";

  Tap("item_atk");
  // A tap on a bare spot outside the picker closes it without a choice.
  game->Tap(Vec2{20, 300});
  EXPECT_FALSE(game->CanTap("ItemRow_0"));
  Tap("item_atk");
  game->Back();
  game->Wait(0.5);
  EXPECT_FALSE(game->CanTap("ItemRow_0")) << "it outlived its screen";

  OpenScreen(Type::HQ);
  Pick("item_atk");
  EXPECT_EQ(Held(Item::ATK, 1), 0);
  // Filling the slot took the item out of the store, from 1 to 0. Tapping the filled slot puts it
  // back and opens no picker.
  Tap("item_atk");
  EXPECT_EQ(Held(Item::ATK, 1), 1);
  EXPECT_FALSE(game->CanTap("ItemRow_0"));

  PopupManager::Instance().Open<PopupCharacterItemSelect>("character_item_select")->SetData(Item::ATK);
  game->Wait(0.5);
  Tap("ItemRow_0");
  EXPECT_EQ(Survivor(101).itemATK, 1);
}

TEST_F(HeadquartersScreenTest, AFoundSurvivorIsEmployedForCoins) {
  Rules().GetCharacter(*CharacterManager::Instance().GetData(105)->modelData);
  ReloadRoster();
  OpenScreen(Type::HQ);
  // Survivor 105 comes after the four from 101 to 104, hence card 4.
  Tap("SurvivorCard_4");
  EXPECT_FALSE(game->CanTap("ClickLevelup"));
  Tap("ClickEmploy");
  EXPECT_EQ(Record().coin, 4500);
  EXPECT_TRUE(game->Shows("Lv.1 Ines"));
}

TEST_F(HeadquartersScreenTest, AResetAsksFirstAndIsSaved) {
  Train(102, 3);
  OpenScreen(Type::HQ);
  Tap("SurvivorCard_1");
  Tap("ClickCharacterReset");
  Tap("ClickNo");
  EXPECT_EQ(Survivor(102).level, 3);
  Tap("ClickCharacterReset");
  Tap("ClickYes");
  EXPECT_TRUE(game->Shows("Lv.1 Mara"));

  // The town is entered anew so that the level is read from the save and not from memory. The cost
  // is taken once, although the question was asked twice.
  EnterTown();
  EXPECT_EQ(Survivor(102).level, 1);
  EXPECT_EQ(Record().coin, 5000 - Rules().characterResetCost);
}

TEST_F(HeadquartersScreenTest, TheStateLineSaysWhatTheSurvivorIsDoing) {
  // Survivors 102 to 104 each get a different occupation and 101 is left idle, so cards 0 to 3
  // match the four lines below in order.
  Survivor(102).working = static_cast<int>(Type::MINE);
  Survivor(103).building = static_cast<int>(Type::FARM);
  Survivor(104).currentHp = 1;
  Rules().HealCharacter(*CharacterManager::Instance().GetData(104), 0);
  PopupManager::Instance().Open("hq");
  int card = 0;
  for (const char* line : {"Ready", "Producing: Iron", "Building: Farm", "In hospital"}) {
    Tap("SurvivorCard_" + std::to_string(card++));
    EXPECT_TRUE(game->Shows(line)) << line;
  }
}

}  // namespace
}  // namespace vosk
