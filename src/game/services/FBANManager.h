// Turns the player's notable actions into analytics events. Call each right after its action has succeeded.
// Reports rely on the names, order and kinds of the parameters, so none of them may change.
#pragma once

#include "game/foundation/Records.h"
#include "game/foundation/Singleton.h"

namespace vosk {

class FBANManager : public Singleton<FBANManager> {
 public:
  // The town
  void Build(const Building::Data& buildingData);
  void Produce(const Building::Data& buildingData);
  void Produce(const Building::Data& buildingData, int characterId);
  void RemoveProduce(const Building::Data& buildingData);
  void RemoveProduce(const Building::Data& buildingData, int characterId);
  void CoinCompleteBuild(const Building::Data& building, int remain, int coin);
  void CoinCompleteProduce(const Building::Data& building, int mechanicId, int remain, int coin);
  void AdvertiseFastBuilding(const Building::Data& building, int remain);
  void AdvertiseFastProduce(const Building::Data& building, int mechanicId, int remain);
  void BuildingBooster(int time, int amount);

  // Battles. Hit points are shares of the maximum.
  void StartBattle();
  void EndBattle(int wave, bool clear, int healCount, int skillCount, int playTime, int getCoin);
  void RepairDeploy(int wave, bool clear);
  void Skill(int wave, SkillType skillType, int battleTime);
  void BattleHealCharacter(int wave, int characterId, float characterHp, int battleTime);
  void BattleRepairMechanic(int wave, int mechanicId, float mechanicHp, int battleTime);
  void StageSelect(int day);

  // Trips
  void StartExplore(int exploreId, int leaderId, int characterCount);
  void EndExplore(int exploreId, bool clear, int startLeader, int character, int deadCharacter, int heal,
                  int getItemCount, int getCoin, int playTime);
  void ExploreHealCharacter(int exploreId, int characterId, float characterHp, int exploreTime);

  // Survivors and items
  void CharacterLevelup(int characterId, int level, int atkLevel, int hpLevel, int criLevel);
  void HospitalHealCharacter(int characterId, float characterHp);
  void HPHealCharacter(int characterId, float characterHp);
  void ProduceMechanic(int mechanicId);
  void SellMechanic(int mechanicId, float hp);
  void SellCharacterItem(CharacterItemType type, int level);
  void CraftItem(CharacterItemType itemType1, int itemLevel1, CharacterItemType itemType2, int itemLevel2,
                 CharacterItemType itemType3, int itemLevel3, CharacterItemType resultType, int resultLevel);

  // The shop and rewards
  void BuyShopItem(const ShopItemData& shopItem);
  void BoostingRewardVideo(int count);
  void CoinRewardVideo(int count);
  void DailyReward(int day);
};

}  // namespace vosk
