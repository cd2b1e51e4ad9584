#include "engine/graphics/Camera.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/PopupBuildingHospital.h"
#include "game/town/BuildingManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {
namespace {

std::shared_ptr<CharacterData> Patient(int id) { return CharacterManager::Instance().GetCharacterData(id); }

int RemainTime(const BedData& bed) {
  return bed.characterId > 0 ? BuildingManager::Instance().GetHealRemainTime(*Patient(bed.characterId), bed.startTime)
                             : 0;
}

void Cure(const CharacterData& patient) {
  if (patient.currentData) patient.currentData->currentHp = patient.statData.hp;
}

// Of the free beds, the one whose last heal began first.
BedData* LongestFreeBed(const SharedList<BedData>& beds) {
  BedData* best = nullptr;
  for (const auto& bed : beds) {
    if (bed->characterId == 0 && (!best || bed->startTime < best->startTime)) best = bed.get();
  }
  return best;
}

}  // namespace

const SharedList<BedData>& GameManager::GetBedDatas() {
  auto& beds = GetPlayerData().bedDatas;
  while (beds.Count() < BuildingManager::Instance().GetBedAmount()) {
    beds.push_back(std::make_shared<BedData>(BedData{.id = beds.Count()}));
  }
  return beds;
}

bool GameManager::HealCharacter(const CharacterData& unit, int food) {
  const auto bed = FindRow(GetBedDatas(), &BedData::characterId, 0);
  if (!bed) {
    List<int>& queue = playerData->healWaitCharacters;
    if (queue.Count() < BuildingManager::Instance().bedWaitSlots) queue.push_back(unit.id);
    SaveGame();
    return false;
  }
  PopupManager& popups = PopupManager::Instance();
  if (!UseResource(Resource::Type::FOOD, food)) {
    popups.MessageDialogue(TextManager::Format("not_enough_resource", TextManager::Get("food")));
    return false;
  }
  bed->characterId = unit.id;
  bed->startTime = Util::CurrentTime();
  const Ref<PopupBuildingHospital> screen = popups.GetCurrentPopup().As<PopupBuildingHospital>();
  if (food > 0 && screen) {
    gameUIManager->UseResource(Resource::Type::FOOD, food, screen->GetBedItem(bed->id), popups.popupCamera);
  }
  SaveGame();
  return true;
}

void GameManager::RemoveHealWaitCharacter(const CharacterData& unit) {
  GetPlayerData().healWaitCharacters.Remove(unit.id);
  SaveGame();
}

bool GameManager::IsHealCharacter(int id) const {
  return FindRow(GetPlayerData().bedDatas, &BedData::characterId, id) != nullptr;
}

List<int> GameManager::GetHealingCharacters() const {
  List<int> patients;
  for (const auto& bed : GetPlayerData().bedDatas) {
    if (bed->characterId > 0) patients.push_back(bed->characterId);
  }
  return patients;
}

const List<int>& GameManager::GetHealWaitCharacters() const { return GetPlayerData().healWaitCharacters; }

void GameManager::CheckBedState() {
  PlayerData& record = GetPlayerData();
  do {
    for (const auto& bed : record.bedDatas) {
      if (bed->characterId <= 0 || RemainTime(*bed) > 0) continue;
      const auto patient = Patient(std::exchange(bed->characterId, 0));
      Cure(*patient);
      ReturnDeployCharacter(*patient);
    }
    BedData* bed = LongestFreeBed(record.bedDatas);
    if (!bed || record.healWaitCharacters.empty()) return;
    // The bed keeps its start time, so that a queue moves on while the player is away.
    bed->characterId = record.healWaitCharacters.front();
    record.healWaitCharacters.RemoveAt(0);
  } while (!record.healWaitCharacters.empty());
}

void GameManager::UpdateBedState() {
  CheckBedState();
  PopupManager::Instance().UpdateAllPopup();
}

int GameManager::GetHealTotalTime() const {
  List<int> busyFor;
  for (const auto& bed : GetPlayerData().bedDatas) busyFor.push_back(RemainTime(*bed));
  if (busyFor.empty()) return 0;
  for (const int id : playerData->healWaitCharacters) {
    int& firstFree = *std::ranges::min_element(busyFor);
    firstFree = Util::SaturatingAdd(firstFree, BuildingManager::Instance().GetHealTotalTime(*Patient(id)));
  }
  return std::ranges::max(busyFor);
}

void GameManager::CompleteHeal() { CompleteHeal(BuildingManager::Instance().GetCoinCompleteCost(GetHealTotalTime())); }

void GameManager::CompleteHeal(int price) {
  if (UseCoin(price)) {
    List<int> patients = GetHealingCharacters();
    for (const int id : std::exchange(playerData->healWaitCharacters, {})) patients.push_back(id);
    for (const auto& bed : playerData->bedDatas) bed->characterId = 0;
    for (const int id : patients) {
      Cure(*Patient(id));
      ReplaceOnLine(id);
    }
  }
  SaveGame();
}

void GameManager::FastHealing() {
  for (const auto& bed : GetPlayerData().bedDatas) {
    if (bed->characterId > 0) bed->startTime -= BuildingManager::Instance().advertiseFastTime;
  }
  UpdateBedState();
  SaveGame();
}

}  // namespace vosk
