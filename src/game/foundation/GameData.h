// The packaged tables and wave files. They are read once and never changed. Field names are the JSON keys; times are
// seconds, distances world units, and `name` and `desc` text keys.
#pragma once

#include <array>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "game/foundation/Records.h"

namespace vosk {

struct DeployData;

// A survivor or a zombie, at level 1.
struct CharacterModelData {
  int id = 0;
  std::string name;
  std::string path;  // its template; for a zombie also its kind
  int cost = 0;      // 0 marks the first survivors
  int hp = 0;
  float attackRange = 0;
  int atkNum = 0;
  int damage = 0;
  float attackCool = 0;
  int cri = 0;  // percent
  float knockbackForce = 0;
  float knockbackDuration = 0;
  float recognizeRange = 0;
  float nightRange = 0;
  float speed = 0;
  float chaseSpeed = 0;
  int rescue_dialogue = 0;
  std::string weaponType;
  std::string desc;
  int coin = 0;
};

// One level of a barricade or turret.
struct ObstacleModelData {
  int id = 0;
  ObstacleType type = ObstacleType::NONE;
  std::string name;
  std::string desc;
  std::string path;  // its template, and the key of its family
  int level = 0;
  int unlockLevel = 0;  // of the factory
  int produceTime = 0;
  int productCharacter = 0;  // workers
  int resourceWood = 0;
  int resourceIron = 0;
  int resourceFood = 0;
  int hp = 0;
  float attackRange = 0;
  int damage = 0;
  float attackCool = 0;
  int cri = 0;
  int cost = 0;
  float knockbackForce = 0;
  float knockbackDuration = 0;
  std::string weaponType;

  bool operator<(const ObstacleModelData& other) const { return unlockLevel < other.unlockLevel; }
};

namespace Building {

struct ModelData {
  int id = 0;
  Type type = Type::NONE;
  Resource::Type productType = Resource::Type::NONE;
};

// A building at one level, and what it takes to get there.
struct LevelData {
  int level = 0;
  int resourceWood = 0;
  int resourceIron = 0;
  int resourceFood = 0;
  int resourcePlasma = 0;  // paid in repair kits
  int buildCharacter = 0;
  int buildTime = 0;
  int productTime = 0;
  int productAmount = 0;  // a worker's, in `productTime`; the hospital's is hit points
  int productCharacter = 0;
  Type requireBuildingType = Type::NONE;
  int requireBuildingLevel = 0;
};

struct StorageLevelData : LevelData {
  int storage_wood = 0;
  int storage_iron = 0;
  int storage_food = 0;
  int storage_mechanic = 0;
  int storage_hp_kit = 0;
  int storage_mechanic_kit = 0;
  int storage_hp_pack = 0;
  int storage_repair_pack = 0;
};

}  // namespace Building

struct ZombieWaveData {
  int wave = 0;
  float duration = 0;  // over which its zombies are released
  int zombie_normal = 0;
  int zombie_fat = 0;
  int zombie_run = 0;
  int zombie_land = 0;
  int zombie_explode = 0;
  int zombie_F = 0;
  int zombie_G = 0;
  int zombie_H = 0;
  int zombie_I = 0;
  int zombie_J = 0;

  // Each kind's `path` with its count, in the order above.
  std::array<std::pair<const char*, int>, 10> Counts() const;
  int TotalCount() const;
};

struct EnemySpawnData {
  float time = 0;
  int enemyId = 0;
};

// A wave file: the tutorial plays these, and the recorder writes them.
struct WaveData {
  int bonusCoin = 0;
  int bonusExp = 0;
  List<EnemySpawnData> waveData;
};

struct ZombieCreateData {
  int wave = 0;
  float term_min = 0;
  float term_max = 0;
  List<int> zombie_id;
  List<int> zombie_level;
  List<int> zombie_num;
};

struct SkillData {
  int id = 0;
  std::string name;
  std::string desc;
  std::string path;
  int cost = 0;
  float duration = 0;
  int hp = 0;
  int damage = 0;
  float battleCool = 0;
};

namespace Quest {

struct ModelData {
  int id = 0;
  int category = 0;
  Type type = Type::NONE;
  int targetId = 0;
  int totalStep = 0;
  List<std::string> rewardType;  // names of `RewardType`; the next three run parallel to it
  List<int> rewardId;
  List<int> rewardLevel;
  List<int> rewardAmount;
  int dialogue = 0;
};

}  // namespace Quest

// One line of a dialogue.
struct DialogueData {
  int id = 0;
  int index = 0;
  int leftCharacter = 0;  // a portrait; negative hides it
  int rightCharacter = 0;
  DialogueFocus focus = DialogueFocus::LEFT;
  std::string name;
  std::string message;
};

struct DropItem {
  int exploreId = 0;
  CheckPointType type = CheckPointType::NONE;
  std::string itemId;  // by type: a survivor, "<item kind>_<level>", a zombie or a resource
  int amount = 0;
  int rate = 0;
};

struct ExplorePointData {
  int exploreId = 0;
  std::string name;
  std::string prefabPath;
  int unlockId = 0;
  int unlockWave = 0;
  int characterId = 0;       // who can be rescued there
  List<DropItem> dropItems;  // joined in from `exploreDrop`
  float food = 0;
  int maxCoin = 0;
  int zombieLevel = 1;
  List<int> exploreTime;  // the lengths of the three star phases
  Vec2 trapSpawnRange;
  int minDrop = 0;
  int firstMinDrop = 0;
};

struct GameData {
  SharedList<ZombieCreateData> zombieCreateDatas;
  SharedList<DeployData> objectDatas;
  SharedList<CharacterModelData> characterDatas;
  SharedList<CharacterModelData> zombieDatas;
  SharedList<ObstacleModelData> obstacleDatas;
  SharedList<ZombieWaveData> zombieWaveData;
  SharedList<SkillData> skillDatas;
  SharedList<Building::ModelData> buildingDatas;
  SharedList<Building::LevelData> levelDataHQ;
  SharedList<Building::LevelData> levelDataFARM;
  SharedList<Building::LevelData> levelDataMINE;
  SharedList<Building::LevelData> levelDataSAWMILL;
  SharedList<Building::StorageLevelData> levelDataWAREHOUSE;
  SharedList<Building::LevelData> levelDataHOSPITAL;
  SharedList<Building::LevelData> levelDataFACTORY;
  SharedList<Quest::ModelData> quest;
  SharedList<Quest::ModelData> daily_quest;
  List<DialogueData> dialogue;
  List<ShopItemData> shopItemDatas;
  List<ShopItemData> shopResourceItemDatas;
  List<ShopItemData> shopRepairItemDatas;
  SharedList<ExplorePointData> explorePointData;
  List<DropItem> exploreDrop;

  // Empty for a type without a table.
  SharedList<Building::LevelData> Levels(Building::Type type) const;
};

// The first row whose `field` holds that value, or null.
template <class Row, class Owner, class Field>
std::shared_ptr<Row> FindRow(const SharedList<Row>& rows, Field Owner::*field,
                             const std::type_identity_t<Field>& value) {
  for (const auto& row : rows) {
    if ((*row).*field == value) return row;
  }
  return nullptr;
}

}  // namespace vosk
