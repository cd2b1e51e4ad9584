/*
 * Sets the starting values of the save's records: a survivor or mechanic item begins with its
 * model's full hit points, a cell with its key, and a new player with a stock of goods.
 */
#include "game/foundation/PlayerData.h"

#include "game/foundation/GameData.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"

namespace vosk {

CharacterCurrentData::CharacterCurrentData(const CharacterModelData& model) : id(model.id), currentHp(model.hp) {}

// The pointer leads into this record, so callers can change the slot through it, but only while
// the record lives.
int* CharacterCurrentData::ItemSlot(CharacterItemType type) {
  switch (type) {
    case CharacterItemType::ATK: return &itemATK;
    case CharacterItemType::HP: return &itemHP;
    case CharacterItemType::CRI: return &itemCRI;
    default: return nullptr;
  }
}

ObstacleCurrentData::ObstacleCurrentData(const ObstacleModelData& model)
    : id(model.id), modelId(model.id), currentHp(model.hp), maxHp(model.hp) {}

// "2_5" gives row 2, column 5. A key without exactly two parts is kept as the id, with row and
// column 0.
DeployData::DeployData(const std::string& key) : id(key) {
  const List<std::string> parts = Util::Split(key, '_');
  if (parts.Count() != 2) return;
  row = Util::ParseInt(parts[0]).value_or(0);
  column = Util::ParseInt(parts[1]).value_or(0);
}

// Without a GameManager the start time is 0. The boosters are ten of 60 seconds, five of 300 and
// one of 3600.
PlayerData::PlayerData()
    : gameStartTime(GameManager::HasInstance() ? Util::CurrentTime() : 0),
      hasSkill{{SkillType::AIR_DROP, 3}, {SkillType::PIG, 3}, {SkillType::GROUND_FLAME, 3}},
      hasResources{{Resource::Type::FOOD, 40},        {Resource::Type::WOOD, 120},  {Resource::Type::IRON, 150},
                   {Resource::Type::MECHANIC_KIT, 3}, {Resource::Type::HP_PACK, 3}, {Resource::Type::REPAIR_KIT, 3}},
      hasBuildingBooster{{60, 10}, {300, 5}, {3600, 1}} {}

}  // namespace vosk
