/*
 * Checks the list of survivors: their pictures and texts, who is free for work or healing, healing
 * packs, and levelling up with equipment. The manager works on the shared record, so tests change
 * the record or a survivor's current data and then ask the manager again.
 */
#include "game/presentation/PopupManager.h"
#include "game/town/TownTest.h"
#include "game/units/Character.h"
#include "game/units/CharacterManager.h"

namespace vosk {
namespace {

class RosterTest : public TownTest {
 protected:
  static CharacterManager& Roster() { return CharacterManager::Instance(); }
  // Keeps the manager's order, so the comparisons below check order as well as membership.
  static List<int> Ids(const CharacterManager::Survivors& survivors) {
    List<int> ids;
    for (const auto& survivor : survivors) ids.push_back(survivor->id);
    return ids;
  }
};

TEST_F(RosterTest, EverySurvivorHasAUnitPicturesAndWords) {
  for (const auto& row : Rules().gameData->characterDatas) {
    SCOPED_TRACE(row->path);
    if (!Rules().HasCharacter(row->id)) Rules().GetCharacter(*row);
    Roster().SetData(*Rules().gameData, Record());
    EXPECT_TRUE(Town().GetCharacter(row->id));
    EXPECT_TRUE(Roster().GetFaceSprite(row->id) && Roster().GetBedSprite(row->id));
    // A description without a translation would show its key, which contains this word.
    EXPECT_EQ(Roster().GetCharacterDesc(row->id).find("CharacterDesc"), std::string::npos);
  }
  // An unknown id gives null here, but the other getter returns an object with zero stats that can
  // be read without a check.
  EXPECT_EQ(Roster().GetData(7), nullptr);
  EXPECT_EQ(Roster().GetCharacterData(7)->statData.hp, 0);
}

TEST_F(RosterTest, TheBusyAndThePatientsAreNotAvailable) {
  // Hurt as well as busy, so 101 must be missing from both lists: work comes before healing. 102
  // has no hit points left and can still be healed, and 103 is already waiting.
  Roster().GetData(101)->currentData->working = static_cast<int>(Type::FARM);
  Roster().GetData(101)->currentData->currentHp = 1;
  Roster().GetData(102)->currentData->currentHp = 0;
  Record().healWaitCharacters = {103};
  EXPECT_EQ(Ids(Roster().GetBuildAvailableCharacters()), List<int>{104});
  EXPECT_EQ(Ids(Roster().GetHealAvailableCharacters()), List<int>{102});
  EXPECT_EQ(Ids(Roster().GetHealWaitCharacters()), List<int>{103});
}

TEST_F(RosterTest, AHealingPackIsSpentOnlyIfThereIsOne) {
  const auto survivor = Roster().GetData(101);
  for (const int packs : {0, 1}) {
    survivor->currentData->currentHp = 1;
    Record().hasResources[Resource::Type::HP_PACK] = packs;
    Roster().HealCharacterUseHPPack(survivor);
    EXPECT_EQ(survivor->currentData->currentHp, packs ? survivor->statData.hp : 1);
    EXPECT_EQ(Rules().GetResource(Resource::Type::HP_PACK), 0);
  }
}

TEST_F(RosterTest, EquipmentCountsFromALevelUpWhichHealsAndCanBeRefused) {
  const auto before = Roster().GetData(101);
  for (const auto type : {CharacterItemType::ATK, CharacterItemType::HP, CharacterItemType::CRI}) {
    Rules().ChargeCharacterItem(type, 2, 1);
    Roster().CharacterEquipItem(101, type, 2);
  }
  before->currentData->currentHp = 1;
  // Without coins nothing may change: the same data object stays in place with its 1 hit point.
  // Popups are closed afterwards so that the last check sees the one opened by the success.
  Record().coin = 0;
  Roster().CharacterLevelup(101);
  EXPECT_EQ(Roster().GetData(101), before);
  EXPECT_EQ(before->currentData->currentHp, 1);
  PopupManager::Instance().CloseAll();

  // Costs are looked up by the present level, and having exactly the price is enough.
  Record().coin = Roster().levelupCosts[1];
  Roster().CharacterLevelup(101);
  const auto after = Roster().GetData(101);
  // The expected value is built without items, so the 2 on top comes from the equipped HP item
  // alone.
  EXPECT_EQ(after->statData.hp, CharacterData(before->modelData, 2).statData.hp + 2);
  EXPECT_EQ(Record().characterDatas.at(101)->currentHp, after->statData.hp);
  EXPECT_EQ(PopupManager::Instance().GetCurrentPopup()->Object().Name(), "levelup");
}

}  // namespace
}  // namespace vosk
