// Each record's JSON keys, in order. One list serves both reading and writing: `Fields(record, visit)` calls
// `visit(key, field)` for every field. Only RecordJson.cpp needs this.
#pragma once

#include "engine/content/DescribeMacros.h"
#include "game/foundation/GameData.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/TextData.h"

namespace vosk {

// A key that is always written as null.
struct AlwaysNull {};

// The key is the field's C++ name, so renaming a field changes the JSON. `visit` gets the field
// itself, not a copy, so that a reader can assign to it.
#define VOSK_FIELD(name) visit(#name, record.name);
// Each field expands to a whole statement, and the static_assert only takes up the semicolon after
// the call. A field left out of its list is neither written nor read.
#define FIELDS(...) VOSK_EACH(VOSK_FIELD, __VA_ARGS__) static_assert(true)

// ---- The save

void Fields(CharacterCurrentData& record, auto visit) {
  // `deploy` is a NullableText, so an unassigned one can be told from an assigned empty text.
  FIELDS(id, level, currentHp, itemATK, itemHP, itemCRI, building, working, deploy, levelItems);
}

void Fields(Building::CurrentData& record, auto visit) {
  FIELDS(id, state, workCharacters, workerCount, startTime, finishTime, amount, level, remainProduct);
}

void Fields(ObstacleCurrentData& record, auto visit) { FIELDS(id, modelId, currentHp, maxHp, deploy); }

void Fields(DeployData& record, auto visit) {
  FIELDS(id, row, column, type, deployId);
  // No field stands behind this key: `none` only gives the visitor a type to recognize, and is
  // gone when the function returns.
  AlwaysNull none;
  visit("deployGo", none);
}

void Fields(BedData& record, auto visit) { FIELDS(id, characterId, startTime); }

void Fields(Quest::CurrentData& record, auto visit) { FIELDS(id, step, complete, rewarded, alerted, check); }

// Serves the offers in the player's save as well as the shop tables in GameData, so a change here
// alters both formats.
void Fields(ShopItemData& record, auto visit) {
  FIELDS(refresh, id, type, skillType, itemType, resourceType, itemLevel, amount, rate, sale, tab);
}

void Fields(PlayerData& record, auto visit) {
  // Misspelt names such as currentProduceObstalce and comulativeKills are keys of the save;
  // correcting one would miss the value in existing saves.
  FIELDS(id, coin, adRewardTime, adRewardViewCount, gameStartTime, coinRewardAdTime, coinRewardAdCount,
         coinRewardAdLastDay, buildingAdRewardTime, playTime, tutorial, currentTutorial, dragTutorial, characterDatas,
         obstacleDatas, currentProduceObstalce, currentDeck, currentWaves, clearWaves, hasSkill, buildingDatas,
         hasResources, hasCharacterItems, bedDatas, healWaitCharacters, comulativeResources, comulativeKills,
         clearExplores, clearExploreTimes, currentExplore, exploreCharacters, remainSellCost, updateDay);
  // Carries on the same list: shopUpdateDay comes right after updateDay in the save.
  FIELDS(shopUpdateDay, currentShopItems, currentShopRepairItems, currentShopResourceItems, currentShopBuyItems,
         currentShopBuyRepairItems, currentShopBuyBoostItems, currentShopBuyResourceItems, shopRefreshCount,
         shopRefreshCountRepair, shopRefreshCountBoost, shopRefreshCountResource, dailyCheckRewardLastDay,
         dailyCheckTotalRewardDay, dailyCheckCount, boostingFinishTime, boosingRate, questDatas, dailyQuestDatas,
         hasBuildingBooster, buyPackages, researchObjects);
}

// ---- The tables

void Fields(Vec2& record, auto visit) { FIELDS(x, y); }

// Survivors and zombies share this layout, in the tables characterDatas and zombieDatas.
void Fields(CharacterModelData& record, auto visit) {
  FIELDS(id, name, path, cost, hp, attackRange, atkNum, damage, attackCool, cri, knockbackForce, knockbackDuration,
         recognizeRange, nightRange, speed, chaseSpeed, rescue_dialogue, weaponType, desc, coin);
}

// The order is that of the struct, so the two can be compared side by side when a field is added.
void Fields(ObstacleModelData& record, auto visit) {
  FIELDS(id, type, name, desc, path, level, unlockLevel, produceTime, productCharacter, resourceWood, resourceIron,
         resourceFood, hp, attackRange, damage, attackCool, cri, cost, knockbackForce, knockbackDuration, weaponType);
}

void Fields(Building::ModelData& record, auto visit) { FIELDS(id, type, productType); }

// Used by each building table but the warehouse's, whose rows go on with the storage keys below.
void Fields(Building::LevelData& record, auto visit) {
  FIELDS(level, resourceWood, resourceIron, resourceFood, resourcePlasma, buildCharacter, buildTime, productTime,
         productAmount, productCharacter, requireBuildingType, requireBuildingLevel);
}

void Fields(Building::StorageLevelData& record, auto visit) {
  // The cast picks the overload for the base; without it the function would call itself without
  // end. The base's keys come first, in the same flat object. `visit` is passed by value, so a
  // visitor that keeps state across both parts must hold it by reference.
  Fields(static_cast<Building::LevelData&>(record), visit);
  FIELDS(storage_wood, storage_iron, storage_food, storage_mechanic, storage_hp_kit, storage_mechanic_kit,
         storage_hp_pack, storage_repair_pack);
}

// A new kind of zombie needs its key here and its pair in ZombieWaveData::Counts, where the same
// spelling serves as the template's name.
void Fields(ZombieWaveData& record, auto visit) {
  FIELDS(wave, duration, zombie_normal, zombie_fat, zombie_run, zombie_land, zombie_explode, zombie_F, zombie_G,
         zombie_H, zombie_I, zombie_J);
}

void Fields(ZombieCreateData& record, auto visit) {
  FIELDS(wave, term_min, term_max, zombie_id, zombie_level, zombie_num);
}

void Fields(SkillData& record, auto visit) { FIELDS(id, name, desc, path, cost, duration, hp, damage, battleCool); }

// rewardType holds plain strings, so unlike `type` it is not checked as an enumeration at this
// point.
void Fields(Quest::ModelData& record, auto visit) {
  FIELDS(id, category, type, targetId, totalStep, rewardType, rewardId, rewardLevel, rewardAmount, dialogue);
}

void Fields(DialogueData& record, auto visit) {
  FIELDS(id, index, leftCharacter, rightCharacter, focus, name, message);
}

// Serves both the rows of exploreDrop and the dropItems inside an explore point.
void Fields(DropItem& record, auto visit) { FIELDS(exploreId, type, itemId, amount, rate); }

// trapSpawnRange is a Vec2 and so has a list of its own, with the keys x and y.
void Fields(ExplorePointData& record, auto visit) {
  FIELDS(exploreId, name, prefabPath, unlockId, unlockWave, characterId, dropItems, food, maxCoin, zombieLevel,
         exploreTime, trapSpawnRange, minDrop, firstMinDrop);
}

// The outermost list of the tables: each key holds rows whose own keys come from the lists above.
// objectDatas holds DeployData, so its rows share the layout of the save's deck, deployGo
// included.
void Fields(GameData& record, auto visit) {
  FIELDS(zombieCreateDatas, objectDatas, characterDatas, zombieDatas, obstacleDatas, zombieWaveData, skillDatas,
         buildingDatas, levelDataHQ, levelDataFARM, levelDataMINE, levelDataSAWMILL, levelDataWAREHOUSE,
         levelDataHOSPITAL, levelDataFACTORY, quest, daily_quest, dialogue, shopItemDatas, shopResourceItemDatas,
         shopRepairItemDatas, explorePointData, exploreDrop);
}

// ---- Wave files and texts

void Fields(EnemySpawnData& record, auto visit) { FIELDS(time, enemyId); }

// Both directions matter here, since the recorder writes wave files and the tutorial plays them.
void Fields(WaveData& record, auto visit) { FIELDS(bonusCoin, bonusExp, waveData); }

// Each language is a field of its own, so another one needs a member in TextData and a key here.
void Fields(TextData& record, auto visit) { FIELDS(key, en, kor); }

// The outer object of the texts, with `text` as its single key.
void Fields(TextModelData& record, auto visit) { FIELDS(text); }

#undef FIELDS
#undef VOSK_FIELD

}  // namespace vosk
