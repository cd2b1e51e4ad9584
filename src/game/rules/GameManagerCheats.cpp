/*
 * Changes the live player record for testing: cheats, building levels, survivor levels and the
 * current wave. The edits go straight into the record, so the bulk changes end by refreshing what
 * is derived from it, through InitGameData or CharacterManager::SetData.
 */
#include "game/foundation/Util.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {

void GameManager::ToggleCheat(Cheat::Type type) {
  // Remove tells whether the cheat was on, so one call both switches it off and gives the new
  // state.
  const bool on = !currentCheats.Remove(type);
  if (on) currentCheats.push_back(type);
  PopupManager::Instance().SimpleMessage(Util::Format("Cheat {0} {1}", type, on ? "ON" : "OFF"));
  if (type != Cheat::Type::CHARACTER_ALL_UNLOCK) return;

  PlayerData& record = GetPlayerData();
  if (on) {
    // The real roster is parked here while the cheat is on. Switching off puts it back and drops
    // the unlocked one, with anything it gained.
    originCharacterData = std::exchange(record.characterDatas, {});
    for (const auto& model : gameData->characterDatas) Recruit(*model);
  } else {
    record.characterDatas = std::exchange(originCharacterData, {});
  }
  CharacterManager::Instance().SetData(*gameData, record);
}

// Stops at each building's last level: the tables end there (the barricade's hit points go by the headquarters' level),
// and the next start would bring a higher level back down.
void GameManager::CheatBuildingLevelup() {
  for (const auto& [id, building] : GetPlayerData().buildingDatas) {
    if (building->level < gameData->Levels(static_cast<Building::Type>(id)).Count()) ++building->level;
  }
  InitGameData();
}

void GameManager::TestCharacterUpgrade() {
  CharacterManager& roster = CharacterManager::Instance();
  for (const auto& [id, survivor] : GetPlayerData().characterDatas) {
    ++survivor->level;
    survivor->levelItems.push_back(
        {{CharacterItemType::ATK, 1}, {CharacterItemType::HP, 1}, {CharacterItemType::CRI, 1}});
    survivor->currentHp = CharacterData(roster.GetCharacterData(id)->modelData, survivor).statData.hp;
  }
  roster.SetData(*gameData, *playerData);
}

// Waves start at 1, so 0 or a negative stage becomes 1.
void GameManager::SetCurrentWave(int stage) { GetPlayerData().currentWaves = std::max(stage, 1); }

}  // namespace vosk
