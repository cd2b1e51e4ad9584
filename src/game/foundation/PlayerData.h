// All of a player's progress. The field names are the keys of the save, in its order, odd spellings included.
#pragma once

#include <memory>
#include <string>

#include "game/foundation/Records.h"

namespace vosk {

struct CharacterModelData;
struct ObstacleModelData;

// A text that is saved as null until something is assigned to it. Null reads as empty.
class NullableText : public std::string {
 public:
  NullableText() = default;
  NullableText(std::string text) : std::string(std::move(text)), assigned(true) {}
  NullableText(const char* text) : NullableText(std::string(text)) {}

  bool IsNull() const { return !assigned && empty(); }

 private:
  bool assigned = false;
};

// Item kind to the level of the item that a level-up used.
using LevelItems = OrderedMap<CharacterItemType, int>;

struct CharacterCurrentData {
  CharacterCurrentData() = default;
  explicit CharacterCurrentData(const CharacterModelData& model);

  int id = 0;
  int level = 0;  // 0: found, but not yet employed
  int currentHp = 0;
  int itemATK = 0;  // the level of the item in that slot; 0 for none
  int itemHP = 0;
  int itemCRI = 0;
  int building = 0;  // the building that the survivor is building
  int working = 0;   // the building that the survivor works in
  NullableText deploy;
  List<LevelItems> levelItems;  // one entry a level-up

  // Null for `NONE`.
  int* ItemSlot(CharacterItemType type);
};

namespace Building {

struct CurrentData {
  int id = 0;
  State state = State::NONE;
  List<int> workCharacters;
  int workerCount = 0;
  TimeStamp startTime = 0;
  TimeStamp finishTime = 0;
  int amount = 0;  // of a timed batch
  int level = 0;   // already the new one while it is being built
  float remainProduct = 0;

  // The level that counts: one that is still being built does not.
  int EffectiveLevel() const { return state == State::BUILDING ? level - 1 : level; }
};

}  // namespace Building

// An owned mechanic item.
struct ObstacleCurrentData {
  ObstacleCurrentData() = default;
  explicit ObstacleCurrentData(const ObstacleModelData& model);

  int id = 0;
  int modelId = 0;
  int currentHp = 0;
  int maxHp = 0;
  NullableText deploy;
};

// A cell of the defence line.
struct DeployData {
  DeployData() = default;
  // An empty cell, by its key "<row>_<column>".
  explicit DeployData(const std::string& key);

  bool Holds(DeployType kind, int occupant) const { return type == kind && deployId == occupant; }

  NullableText id;
  int row = 0;
  int column = 0;
  DeployType type = DeployType::NONE;
  int deployId = 0;  // a survivor, or an owned mechanic item
};

struct BedData {
  int id = 0;
  int characterId = 0;  // 0 while free
  TimeStamp startTime = 0;
};

namespace Quest {

struct CurrentData {
  CurrentData() = default;
  explicit CurrentData(int id) : id(id) {}

  int id = 0;
  int step = 0;
  bool complete = false;
  bool rewarded = false;
  bool alerted = false;
  bool check = false;
};

}  // namespace Quest

struct PlayerData {
  // A new player's record, begun now.
  PlayerData();

  NullableText id;
  int coin = 1000;
  TimeStamp adRewardTime = 0;
  int adRewardViewCount = 0;
  TimeStamp gameStartTime = 0;
  TimeStamp coinRewardAdTime = 0;
  int coinRewardAdCount = 0;
  NullableText coinRewardAdLastDay;
  TimeStamp buildingAdRewardTime = 0;
  std::int64_t playTime = 0;
  bool tutorial = false;  // finished
  int currentTutorial = 0;
  bool dragTutorial = false;
  OrderedMap<int, std::shared_ptr<CharacterCurrentData>> characterDatas;
  SharedList<ObstacleCurrentData> obstacleDatas;
  int currentProduceObstalce = 0;
  OrderedMap<std::string, std::shared_ptr<DeployData>> currentDeck;
  int currentWaves = 1;
  int clearWaves = 0;
  OrderedMap<SkillType, int> hasSkill;
  OrderedMap<int, std::shared_ptr<Building::CurrentData>> buildingDatas;
  OrderedMap<Resource::Type, int> hasResources;
  OrderedMap<CharacterItemType, OrderedMap<int, int>> hasCharacterItems;  // kind, level, count
  SharedList<BedData> bedDatas;
  List<int> healWaitCharacters;
  OrderedMap<Resource::Type, int> comulativeResources;
  int comulativeKills = 0;
  List<int> clearExplores;
  OrderedMap<int, int> clearExploreTimes;
  int currentExplore = 1;
  List<int> exploreCharacters;
  int remainSellCost = 0;
  std::string updateDay;
  std::string shopUpdateDay;
  List<ShopItemData> currentShopItems;
  List<ShopItemData> currentShopRepairItems;
  List<ShopItemData> currentShopResourceItems;
  List<int> currentShopBuyItems;
  List<int> currentShopBuyRepairItems;
  List<int> currentShopBuyBoostItems;
  List<int> currentShopBuyResourceItems;
  int shopRefreshCount = 0;
  int shopRefreshCountRepair = 0;
  int shopRefreshCountBoost = 0;
  int shopRefreshCountResource = 0;
  std::string dailyCheckRewardLastDay;
  std::string dailyCheckTotalRewardDay;
  int dailyCheckCount = 0;
  TimeStamp boostingFinishTime = 0;
  int boosingRate = 0;
  OrderedMap<int, std::shared_ptr<Quest::CurrentData>> questDatas;
  OrderedMap<int, std::shared_ptr<Quest::CurrentData>> dailyQuestDatas;
  OrderedMap<int, int> hasBuildingBooster;  // seconds, count
  List<std::string> buyPackages;
  OrderedMap<std::string, int> researchObjects;  // family, level
};

}  // namespace vosk
