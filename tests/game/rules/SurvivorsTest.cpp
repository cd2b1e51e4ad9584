/*
 * Covers hiring survivors, their equipment, selling and crafting items, and the hospital with its
 * beds and waiting list. The tests set coins, wounds and allowances directly in the record, call
 * one rule and read the result from memory or from the saved record. OpenHospital fixes the
 * healing speed, so that wounds given to Admit can be read as seconds, and it has to run before
 * the first Admit.
 */
#include "game/town/BuildingManager.h"
#include "game/units/CharacterManager.h"
#include "support/RecordTest.h"

namespace vosk {
namespace {

using enum CharacterItemType;

class SurvivorsTest : public RecordTest {
 protected:
  void SetUp() override { EnterTownWith(TownAt(1)); }
  static CharacterCurrentData& Survivor(int id) { return *Rules().GetCharacterCurrentData(id); }

  // A hospital that heals one hit point a second.
  static void OpenHospital(int beds) {
    BuildingManager& buildings = BuildingManager::Instance();
    buildings.bedSlots = {beds};
    buildings.bedWaitSlots = 2;
    auto& level = *buildings.GetData(Building::Type::HOSPITAL)->currentLevelData;
    // Equal amount and time make the rate exactly one, whatever the table says for this level.
    level.productAmount = level.productTime;
  }
  // The result is false both for a survivor who joins the queue and for one who is turned away, so
  // tests read the waiting list to tell them apart. The wounds are set even when the admission
  // fails.
  static bool Admit(int id, int wounds, int food = 0) {
    const auto patient = CharacterManager::Instance().GetData(id);
    Survivor(id).currentHp = patient->statData.hp - wounds;
    return Rules().HealCharacter(*patient, food);
  }
  static bool IsWhole(int id) {
    return Survivor(id).currentHp == CharacterManager::Instance().GetData(id)->statData.hp;
  }
};

TEST_F(SurvivorsTest, OnlyTheFoundAreEmployedAndOnlyOnce) {
  const CharacterModelData& medic = *FindRow(Rules().gameData->characterDatas, &CharacterModelData::id, 105);
  // The medic has not been found yet, so buying does nothing and the count stays at 4.
  // GetCharacter below is what makes the purchase possible.
  Rules().BuyCharacter(medic);
  EXPECT_EQ(Rules().GetHasCharacterCount(), 4);

  Rules().GetCharacter(medic);
  Record().coin = 499;
  Rules().BuyCharacter(medic);
  EXPECT_FALSE(Rules().HasCharacter(105));
  Record().coin = 1000;
  Rules().BuyCharacter(medic);
  // The second purchase must not charge again: 1000 - 500 leaves 500.
  Rules().BuyCharacter(medic);
  EXPECT_TRUE(Rules().HasCharacter(105));
  EXPECT_EQ(Record().coin, 500);
}

TEST_F(SurvivorsTest, EquipmentGoesIntoALevelAndIsLostInAReset) {
  Rules().ChargeCharacterItem(ATK, 2, 1);
  Rules().CharacterEquipItem(101, ATK, 2);
  // No HP item was handed out, so this must not equip anything. The zero beside HP in levelItems
  // confirms it.
  Rules().CharacterEquipItem(101, HP, 1);
  Rules().CharacterUnEuqipItem(101, ATK);
  EXPECT_EQ(Saved()->characterDatas.at(101)->itemATK, 0);
  EXPECT_EQ(Saved()->hasCharacterItems.at(ATK).at(2), 1);

  // The equipped item is used up by the level: it moves into levelItems and its slot returns to 0.
  Rules().LevelupCharacter(Rules().CharacterEquipItem(101, ATK, 2));
  EXPECT_EQ(Survivor(101).levelItems, (List<LevelItems>{{{ATK, 2}, {HP, 0}, {CRI, 0}}}));
  EXPECT_EQ(Survivor(101).level, 2);
  EXPECT_EQ(Survivor(101).itemATK, 0);
  EXPECT_EQ(Record().coin, 1000 - CharacterManager::Instance().levelupCosts[1]);

  // The level is set by hand to a value that LevelupCharacter refuses to raise in this town, and
  // the survivor comes back unchanged.
  Survivor(102).level = 3;
  EXPECT_EQ(Rules().LevelupCharacter(Rules().GetCharacterCurrentData(102))->level, 3);

  // The coins left after the level-up are too few for a reset. With 1000 the same call succeeds,
  // and the item spent on the level does not come back.
  Rules().ResetCharacter(101);
  EXPECT_EQ(Survivor(101).level, 2);
  Record().coin = 1000;
  Rules().ResetCharacter(101);
  EXPECT_EQ(CharacterManager::Instance().GetData(101)->level, 1);
  EXPECT_TRUE(Rules().GetCharacterItemDatas(ATK).empty());
}

TEST_F(SurvivorsTest, SalesStopAtTheAllowanceWhichEitherDayCheckRestores) {
  const int price = Rules().GetItemSellCost(2);
  Rules().ChargeCharacterItem(HP, 2, 5);
  for (const auto check : {&GameManager::CheckDailyQuest, &GameManager::InitGameData}) {
    const int coins = Record().coin;
    // One coin less than two sales: the first fits and leaves price - 1, so the second is refused.
    Record().remainSellCost = 2 * price - 1;
    Rules().SellItem({HP, 2});
    Rules().SellItem({HP, 2});
    EXPECT_EQ(Record().coin, coins + price);

    game->Skip(DateTime::kDay);
    (Rules().*check)();
    EXPECT_EQ(Rules().GetRemainSellCost(), Rules().totalSellCost);
  }
  // Five items less one sale in each of the two rounds.
  EXPECT_EQ(Rules().GetCharacterItemDatas(HP).front().amount, 3);
}

TEST_F(SurvivorsTest, CraftingFavoursTheThirdKindAndRoundsTheLevelByChance) {
  Record().coin = 1'000'000;
  std::map<CharacterItemType, int> kinds;
  std::map<int, int> levels;
  for (int i = 0; i < 900; ++i) {
    // value() throws if a craft is refused, so the coins above must last for all 900.
    const CharacterItemData item = Rules().CraftItem({ATK, 1}, {HP, 1}, {CRI, 2}).value();
    ++kinds[item.type];
    ++levels[item.level];
  }
  // The third ingredient gives its kind in two of three crafts and the other two share the rest:
  // 600, 150 and 150 of 900. The levels 1, 1 and 2 average 4/3, and one more makes 7/3, so a third
  // of the results are level 3 and the others level 2.
  EXPECT_NEAR(kinds[CRI], 600, 60);
  EXPECT_NEAR(kinds[ATK], 150, 50);
  EXPECT_NEAR(levels[3], 300, 60);
  EXPECT_EQ(levels[2] + levels[3], 900);

  Record().coin = 0;
  EXPECT_FALSE(Rules().CraftItem({ATK, 1}, {HP, 1}, {CRI, 2}));
}

TEST_F(SurvivorsTest, ABedCostsFoodAndTheQueueMovesOnWhileThePlayerIsAway) {
  OpenHospital(1);
  // The stock covers 40 food, so asking for 41 is refused and no bed is taken.
  EXPECT_FALSE(Admit(101, 30, 41));
  EXPECT_TRUE(Rules().GetHealingCharacters().empty());
  EXPECT_TRUE(Admit(101, 30, 40));
  EXPECT_EQ(Rules().GetResource(Resource::Type::FOOD), 0);
  // The bed is occupied and the queue has two places, so 102 and 103 wait and 104 is turned away.
  for (const int id : {102, 103, 104}) EXPECT_FALSE(Admit(id, 50));
  EXPECT_EQ(Saved()->healWaitCharacters, (List<int>{102, 103}));

  game->Skip(50);
  // A single check after the absence must settle everything that happened meanwhile: finish 101,
  // finish 102 in the bed it left and give that bed to 103.
  Rules().CheckBedState();
  EXPECT_TRUE(IsWhole(101) && IsWhole(102));
  EXPECT_EQ(Rules().GetHealingCharacters(), List<int>{103});
}

TEST_F(SurvivorsTest, AllHealsAreTimedShortenedAndBoughtTogether) {
  OpenHospital(2);
  for (const auto& [id, wounds] : {std::pair{101, 40}, {102, 90}, {103, 120}, {104, 100}}) Admit(id, wounds);
  // Bed one takes 40 and then 120 seconds, bed two 90 and then 100. The later end counts: 190, not
  // 160.
  EXPECT_EQ(Rules().GetHealTotalTime(), 190);

  BuildingManager::Instance().advertiseFastTime = 40;
  // Forty seconds finish 101, and 103 moves into its bed, so it is listed before 102. 102 still
  // has 50 to go.
  Rules().FastHealing();
  EXPECT_EQ(Rules().GetHealingCharacters(), (List<int>{103, 102}));

  const int price = BuildingManager::Instance().GetCoinCompleteCost(Rules().GetHealTotalTime());
  // One coin short heals nobody. The full price covers the waiting survivor as well as those in
  // beds.
  Record().coin = price - 1;
  Rules().CompleteHeal();
  EXPECT_FALSE(IsWhole(104));
  Record().coin = price;
  Rules().CompleteHeal();
  EXPECT_TRUE(IsWhole(102) && IsWhole(103) && IsWhole(104));
  EXPECT_TRUE(Saved()->healWaitCharacters.empty());
}

}  // namespace
}  // namespace vosk
