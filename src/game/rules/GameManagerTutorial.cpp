#include "game/battle/ObstacleManager.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/rules/GameManager.h"
#include "game/town/BuildingManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {
namespace {

constexpr int kPupil = 101;    // who is levelled up
constexpr int kRescued = 105;  // who is employed
constexpr int kRescuedCost = 500;
constexpr int kTripFood = 40;
constexpr int kTripArea = 1;
// The cells that the player is asked to fill before the battle that is won.
constexpr const char* kLessonCells[] = {"1_0", "1_2", "3_2", "5_2", "2_1", "4_1"};

// The count goes with the items, or a lesson that is taken again would fill it up.
void DropMechanicItems(PlayerData& record) {
  record.obstacleDatas.clear();
  if (int* owned = record.hasResources.Find(Resource::Type::MECHANIC)) *owned = 0;
}

void HealEveryone(PlayerData& record) {
  for (const auto& [id, survivor] : record.characterDatas) {
    survivor->currentHp = CharacterManager::Instance().GetCharacterData(id)->statData.hp;
  }
}

}  // namespace

void GameManager::SetTutorial(int idx) {
  GetPlayerData().currentTutorial = idx;
  SaveGame();
}

void GameManager::CompleteTutorial() {
  UpdateHud();
  GetPlayerData().tutorial = true;
  SaveGame();
}

void GameManager::TutorialCompletePlayerData() {
  PlayerData& record = GetPlayerData();
  record.tutorial = true;
  record.coin = coinsAfterSkip;
  for (const auto type : {Resource::Type::FOOD, Resource::Type::IRON, Resource::Type::WOOD}) {
    record.hasResources[type] = resourcesAfterSkip;
  }
  const int first = static_cast<int>(Building::Type::HQ);
  for (int id = first; id < first + buildingsAfterSkip; ++id) {
    std::shared_ptr<Building::CurrentData>& building = record.buildingDatas[id];
    if (!building) building = std::make_shared<Building::CurrentData>();
    building->level = 1;
    building->state = Building::State::COMPLETE;
    building->workerCount = 0;  // an idle building would never give its workers back
  }
  BuildingManager::Instance().SetData(*gameData, record);
}

void GameManager::TutorialProduceMechanicReady() { DropMechanicItems(GetPlayerData()); }

void GameManager::TutorialBattleReady() {
  PlayerData& record = GetPlayerData();
  record.currentDeck.clear();
  HealEveryone(record);
  int placed = 0;
  for (const auto& [id, survivor] : record.characterDatas) {
    if (!deckOrder.HasIndex(placed)) break;
    const std::string& key = deckOrder[placed++];
    const auto cell = SetBattleDeploy(key, std::make_shared<DeployData>(key));
    cell->type = DeployType::CHARACTER;
    cell->deployId = id;
  }
  for (const auto& item : record.obstacleDatas) item->deploy = "";
}

void GameManager::TutorialWinBattleReady() {
  PlayerData& record = GetPlayerData();
  DropMechanicItems(record);
  // A lesson that is taken again after its victory is still the first day's.
  record.currentWaves = 1;
  record.clearWaves = 0;
  for (const char* key : kLessonCells) {
    if (const auto cell = record.currentDeck.ValueOr(key)) cell->type = DeployType::NONE;
  }
  ObstacleManager::Instance().SetCurrentData(record.obstacleDatas);
}

void GameManager::TutorialEmployReady() {
  if (!HasCharacter(kRescued)) return;
  GetCharacterCurrentData(kRescued)->level = 0;
  ChargeCoin(kRescuedCost);
}

void GameManager::TutorialHealReady() {
  PlayerData& record = GetPlayerData();
  for (const auto& [id, survivor] : record.characterDatas) survivor->currentHp = 0;
  record.healWaitCharacters.clear();
  for (const auto& bed : record.bedDatas) *bed = {.id = bed->id};
  BuildingManager::Instance().UpdateBuildings();
}

void GameManager::TutorialExploreReady() {
  // An earlier attempt may have cost lives, or moved on to an area that has no place for the lesson's finds.
  HealEveryone(GetPlayerData());
  SetCurrentExplore(kTripArea);
  if (!gameUIManager->IsChargingResource()) GetPlayerData().hasResources[Resource::Type::FOOD] = kTripFood;
  if (currentScene == Scene::TOWN) UpdateHud();
}

void GameManager::TutorialLevelupReady() {
  Util::Debug("GameManager.TutorialLevelupReady");
  if (const auto pupil = GetCharacterCurrentData(kPupil)) {
    pupil->level = 1;
    pupil->levelItems.clear();
    pupil->itemATK = pupil->itemHP = pupil->itemCRI = 0;  // a tap would empty a slot, not fill it
  }
  playerData->hasCharacterItems.clear();
  for (const auto type : {CharacterItemType::ATK, CharacterItemType::HP, CharacterItemType::CRI}) {
    ChargeCharacterItem(type, 1, 1);
  }
}

void GameManager::TutorialSupply(const RewardItemData& need) {
  PlayerData& record = GetPlayerData();
  int& held = need.type == RewardType::COIN    ? record.coin
              : need.type == RewardType::SKILL ? record.hasSkill[static_cast<SkillType>(need.id)]
                                               : record.hasResources[static_cast<Resource::Type>(need.id)];
  held = std::max(held, need.amount);
  UpdateHud();
}

bool GameManager::IsTutorialRescued() const { return IsUnlockCharacter(kRescued); }

}  // namespace vosk
