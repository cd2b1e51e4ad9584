/*
 * Builds one analytics event per call and sends it at once. Each method starts a temporary Report,
 * chains its parameters in the order in which they are to be sent, and ends the chain with Send or
 * SendWithPlayer. The manager holds no state: values come from the arguments, the player's record
 * in GameManager and the counts in DeployManager. Those last two are read at the moment of the
 * call, so calling before or after a change to them alters what is reported.
 */
#include "game/services/FBANManager.h"

#include "engine/content/Describe.h"
#include "game/battle/DeployManager.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
#include "game/town/BuildingData.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"

namespace vosk {
namespace {

// An event in the making. Starting one brings the play time up to date.
class Report {
 public:
  // Updating here, before any parameter is added, means that PlayTime later in the chain reads a
  // current value.
  explicit Report(std::string name) : name(std::move(name)) { game.UpdatePlayTime(); }

  // Sends the value as a string, even a number: wave 12 goes out as "12". Choosing between Text,
  // Integer and Real therefore fixes the parameter's kind, and swapping one for another changes
  // the event.
  Report& Text(const char* key, const FormatArgument& value) { return Add(key, Util::Format("{0}", value)); }
  Report& Integer(const char* key, std::int64_t value) { return Add(key, value); }
  Report& Real(const char* key, double value) { return Add(key, value); }

  Report& BuildingType(const Building::Data& building) { return Text("building_type", building.modelData->type); }
  // Adds two parameters, the type and then the level as text. The events that use the key "level"
  // instead add it themselves.
  Report& BuildingLevel(const Building::Data& building) {
    return BuildingType(building).Text("building_level", building.currentData->level);
  }
  Report& PlayTime() { return Integer("play_time", game.GetPlayerData().playTime); }
  // The player's present stock of what the building makes, not the amount of this one production.
  Report& Product(const Building::Data& building) {
    return Integer("resource", game.GetResource(building.modelData->productType));
  }
  // Counts are taken from the grid as it stands now, so a report made after the grid has been
  // cleared or refilled gives other numbers.
  Report& Deployed() {
    const DeployManager& grid = DeployManager::Instance();
    return Integer("character_count", grid.GetCharacterCount())
        .Integer("turret_count", grid.GetTurretCount())
        .Integer("obstacle_count", grid.GetObstacleCount());
  }
  Report& Losses() {
    const DeployManager& grid = DeployManager::Instance();
    return Integer("dead_character_count", grid.GetDeadCharacterCount())
        .Integer("dead_turret_count", grid.GetDestroyTurretCount())
        .Integer("dead_obstacle_count", grid.GetDestroyObstacleCount());
  }

  // Nothing goes out without this call. The temporary Report lives until the end of its statement,
  // so the chain has to reach Send within that same statement.
  void Send() { Platform::Get().analytics->LogEvent(name, parameters); }
  // The way most events end.
  void SendWithPlayer() { PlayTime().Integer("player_coin", game.GetPlayerData().coin).Send(); }

 private:
  // The value keeps the type it came with, a string, a 64-bit integer or a double. Returning the
  // report itself is what lets the calls be chained, and appending keeps them in call order.
  Report& Add(const char* key, auto value) {
    parameters.push_back({key, std::move(value)});
    return *this;
  }

  GameManager& game = GameManager::Instance();
  std::string name;
  std::vector<Analytics::Parameter> parameters;
};

// Logs the building's type and level, followed by whatever extra values the caller passes, such as
// a character id.
void DebugBuilding(const char* operation, const Building::Data& building, const auto&... more) {
  Util::DebugLog(operation, building.modelData->type, building.currentData->level, more...);
}

// Names the goods for the "item_id" parameter. A COIN offer of 100 gives "COIN_100", and equipment
// joins its type and level in the same way. Skills leave out the amount and boosts both level and
// amount, so such offers of different sizes share an id. Types without a case, such as
// BUILDING_BOOSTER, give an empty string.
std::string ItemId(const ShopItemData& offer) {
  switch (offer.type) {
    case ShopItemType::CHARACTER_ITEM: return Util::Format("{0}_{1}", offer.itemType, offer.itemLevel);
    case ShopItemType::SKILL: return EnumName(offer.skillType);
    case ShopItemType::COIN: return Util::Format("COIN_{0}", offer.amount);
    case ShopItemType::REPAIR:
    case ShopItemType::RESOURCE: return Util::Format("{0}_{1}", offer.resourceType, offer.amount);
    case ShopItemType::BOOST: return "BOOST";
    default: return {};
  }
}

}  // namespace

COMPONENT(FBANManager, Component) {}

// ---- The town

void FBANManager::Build(const Building::Data& buildingData) {
  DebugBuilding("FBANManager.Build", buildingData);
  // Uses the key "level", not the "building_level" of the completion events, and ends with Send,
  // so the player's coins are not part of it.
  Report("Building").BuildingType(buildingData).Text("level", buildingData.currentData->level).PlayTime().Send();
}

void FBANManager::Produce(const Building::Data& buildingData) {
  DebugBuilding("FBANManager.Produce   ", buildingData);
  Report("Produce")
      .BuildingType(buildingData)
      .Text("level", buildingData.currentData->level)
      .PlayTime()
      .Product(buildingData)
      .Send();
}

void FBANManager::Produce(const Building::Data& buildingData, int characterId) {
  DebugBuilding("FBANManager.Produce   ", buildingData, characterId);
  // The same event name as the overload without a character; the id is slipped in between the
  // level and the play time.
  Report("Produce")
      .BuildingType(buildingData)
      .Text("level", buildingData.currentData->level)
      .Text("character_id", characterId)
      .PlayTime()
      .Product(buildingData)
      .Send();
}

void FBANManager::RemoveProduce(const Building::Data& buildingData) {
  DebugBuilding("FBANManager.RemoveProduce   ", buildingData);
  // Here the level is an integer, whereas Produce sends it as text; the two events are not
  // interchangeable in kind.
  Report("RemoveProduce")
      .BuildingType(buildingData)
      .Integer("level", buildingData.currentData->level)
      .PlayTime()
      .Product(buildingData)
      .Send();
}

void FBANManager::RemoveProduce(const Building::Data& buildingData, int characterId) {
  DebugBuilding("FBANManager.RemoveProduce   ", buildingData, characterId);
  // The character id is an integer as well, again unlike in Produce.
  Report("RemoveProduce")
      .BuildingType(buildingData)
      .Integer("level", buildingData.currentData->level)
      .Integer("character_id", characterId)
      .PlayTime()
      .Product(buildingData)
      .Send();
}

void FBANManager::CoinCompleteBuild(const Building::Data& building, int remain, int coin) {
  // The coin balance added at the end is read now, so with the call made after the payment it no
  // longer includes the coins in complete_coin.
  Report("CoinCompleteBuild")
      .BuildingLevel(building)
      .Integer("remain_time", remain)
      .Integer("complete_coin", coin)
      .SendWithPlayer();
}

void FBANManager::CoinCompleteProduce(const Building::Data& building, int mechanicId, int remain, int coin) {
  Report("CoinCompleteProduce")
      .BuildingLevel(building)
      .Text("mechanic_id", mechanicId)
      .Integer("remain_time", remain)
      .Integer("complete_coin", coin)
      .SendWithPlayer();
}

void FBANManager::AdvertiseFastBuilding(const Building::Data& building, int remain) {
  // The time left has the key "remain" here and in AdvertiseFastProduce, but "remain_time" in the
  // events for finishing with coins.
  Report("AdvertiseFastBuilding").BuildingLevel(building).Integer("remain", remain).SendWithPlayer();
}

void FBANManager::AdvertiseFastProduce(const Building::Data& building, int mechanicId, int remain) {
  Util::DebugLog("FBANManager.AdvertiseFastProduce   " + EnumName(building.modelData->type),
                 building.currentData->level, mechanicId, remain);
  Report("AdvertiseFastProduce")
      .BuildingLevel(building)
      .Text("mechanic_id", mechanicId)
      .Integer("remain", remain)
      .SendWithPlayer();
}

void FBANManager::BuildingBooster(int time, int amount) {
  Util::DebugLog("FBANManager.BuildingBooster", time, amount);
  // The time is sent as text and the amount as an integer.
  Report("BuildingBooster").Text("time", time).Integer("amount", amount).SendWithPlayer();
}

// ---- Battles

void FBANManager::StartBattle() {
  // The wave comes from the player's record, not from an argument as in the other battle events,
  // so this has to run while currentWaves still names the wave being started.
  Report("StartBattle").Text("wave", GameManager::Instance().GetPlayerData().currentWaves).Deployed().SendWithPlayer();
}

void FBANManager::EndBattle(int wave, bool clear, int healCount, int skillCount, int playTime, int getCoin) {
  // The playTime argument is the battle's own length and goes out as "battle_time"; the
  // "play_time" added at the end comes from the player's record.
  Report("EndBattle")
      .Text("wave", wave)
      .Text("clear", clear)
      .Integer("heal_count", healCount)
      .Integer("skill_count", skillCount)
      .Deployed()
      .Losses()
      .Integer("battle_time", playTime)
      .Integer("get_coin", getCoin)
      .SendWithPlayer();
}

void FBANManager::RepairDeploy(int wave, bool clear) {
  // Reads the grid anew, so its counts can differ from those that EndBattle sent for the same
  // wave.
  Report("RepairDeploy").Text("wave", wave).Text("clear", clear).Deployed().Losses().SendWithPlayer();
}

void FBANManager::Skill(int wave, SkillType skillType, int battleTime) {
  Report("Skill").Text("wave", wave).Text("skill_type", skillType).Integer("battle_time", battleTime).SendWithPlayer();
}

void FBANManager::BattleHealCharacter(int wave, int characterId, float characterHp, int battleTime) {
  // The character id is an integer here but text in the other healing events. The hit points are a
  // share, so half health is sent as 0.5.
  Report("BattleHealCharacter")
      .Text("wave", wave)
      .Integer("character_id", characterId)
      .Real("character_hp", characterHp)
      .Integer("battle_time", battleTime)
      .SendWithPlayer();
}

void FBANManager::BattleRepairMechanic(int wave, int mechanicId, float mechanicHp, int battleTime) {
  // Differs from the healing of a character in that the id is sent as text.
  Report("BattleRepairMechanic")
      .Text("wave", wave)
      .Text("mechanic_id", mechanicId)
      .Real("mechanic_hp", mechanicHp)
      .Integer("battle_time", battleTime)
      .SendWithPlayer();
}

void FBANManager::StageSelect(int day) {
  Util::DebugLog("FBANManager.StageSelect", day);
  Report("StageSelect").Text("day", day).SendWithPlayer();
}

// ---- Trips

void FBANManager::StartExplore(int exploreId, int leaderId, int characterCount) {
  // The key "characterCount" is spelled unlike its neighbours and is part of the event as it
  // stands.
  Report("StartExplore")
      .Text("explore_id", exploreId)
      .Text("leader", leaderId)
      .Integer("characterCount", characterCount)
      .SendWithPlayer();
}

void FBANManager::EndExplore(int exploreId, bool clear, int startLeader, int character, int deadCharacter, int heal,
                             int getItemCount, int getCoin, int playTime) {
  // Repeats the keys "explore_id" and "leader" of StartExplore, by which the two ends of a trip
  // can be matched. The length of the trip has the key "exploreTime", while ExploreHealCharacter
  // uses "explore_time".
  Report("EndExplore")
      .Text("explore_id", exploreId)
      .Text("clear", clear)
      .Text("leader", startLeader)
      .Integer("character", character)
      .Integer("dead_character", deadCharacter)
      .Integer("heal", heal)
      .Integer("get_item_count", getItemCount)
      .Integer("get_coin", getCoin)
      .Integer("exploreTime", playTime)
      .SendWithPlayer();
}

void FBANManager::ExploreHealCharacter(int exploreId, int characterId, float characterHp, int exploreTime) {
  Report("ExploreHealCharacter")
      .Text("explore_id", exploreId)
      .Text("character_id", characterId)
      .Real("character_hp", characterHp)
      .Integer("explore_time", exploreTime)
      .SendWithPlayer();
}

// ---- Survivors and items

void FBANManager::CharacterLevelup(int characterId, int level, int atkLevel, int hpLevel, int criLevel) {
  // All five values are text, the levels included.
  Report("CharacterLevelup")
      .Text("character_id", characterId)
      .Text("character_level", level)
      .Text("atk_level", atkLevel)
      .Text("hp_level", hpLevel)
      .Text("cri_level", criLevel)
      .SendWithPlayer();
}

void FBANManager::HospitalHealCharacter(int characterId, float characterHp) {
  // Carries the same parameters as HPHealCharacter; the event name alone tells the two ways of
  // healing apart.
  Report("HospitalHealCharacter").Text("character_id", characterId).Real("character_hp", characterHp).SendWithPlayer();
}

void FBANManager::HPHealCharacter(int characterId, float characterHp) {
  Report("HPHealCharacter").Text("character_id", characterId).Real("character_hp", characterHp).SendWithPlayer();
}

void FBANManager::ProduceMechanic(int mechanicId) {
  // The key is "mechanicId" here and "mechanic_id" in SellMechanic.
  Report("ProduceMechanic").Text("mechanicId", mechanicId).SendWithPlayer();
}

void FBANManager::SellMechanic(int mechanicId, float hp) {
  Report("SellMechanic").Text("mechanic_id", mechanicId).Real("mechanic_hp", hp).SendWithPlayer();
}

void FBANManager::SellCharacterItem(CharacterItemType type, int level) {
  Report("SellCharacterItem").Text("item_type", type).Text("item_level", level).SendWithPlayer();
}

void FBANManager::CraftItem(CharacterItemType itemType1, int itemLevel1, CharacterItemType itemType2, int itemLevel2,
                            CharacterItemType itemType3, int itemLevel3, CharacterItemType resultType,
                            int resultLevel) {
  // The three ingredients come first, numbered in argument order, and then the result. Types and
  // levels arrive by value, so the report still works once the ingredients themselves are gone.
  Report("CraftItem")
      .Text("item_type1", itemType1)
      .Text("item_level1", itemLevel1)
      .Text("item_type2", itemType2)
      .Text("item_level2", itemLevel2)
      .Text("item_type3", itemType3)
      .Text("item_level3", itemLevel3)
      .Text("result_type", resultType)
      .Text("result_level", resultLevel)
      .SendWithPlayer();
}

// ---- The shop and rewards

void FBANManager::BuyShopItem(const ShopItemData& shopItem) {
  // The equipment and skill types are sent for any offer, whatever the record holds in them, so
  // "type" has to be read first to know which one applies.
  Report("BuyShopItem")
      .Text("type", shopItem.type)
      .Text("character_item_type", shopItem.itemType)
      .Text("skill_type", shopItem.skillType)
      .Text("item_id", ItemId(shopItem))
      .SendWithPlayer();
}

void FBANManager::BoostingRewardVideo(int count) {
  Util::DebugLog("FBANManager.BoostingRewardVideo", count);
  // The count is sent as text, as in CoinRewardVideo; the event name tells which reward the video
  // was for.
  Report("BoostingRewardVideo").Text("count", count).SendWithPlayer();
}

void FBANManager::CoinRewardVideo(int count) {
  Util::DebugLog("FBANManager.CoinRewardVideo", count);
  Report("CoinRewardVideo").Text("count", count).SendWithPlayer();
}

void FBANManager::DailyReward(int day) {
  Util::DebugLog("FBANManager.DailyReward", day);
  Report("DailyReward").Text("day", day).SendWithPlayer();
}

}  // namespace vosk
