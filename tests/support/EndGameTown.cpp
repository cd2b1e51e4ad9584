/*
 * Makes the record of a finished game and fills the stores of a running one. EndGameRecord loads a
 * prepared record and then overwrites its buildings, survivors, areas and research from the game's
 * tables. It needs the CharacterManager to exist, since the top level comes from there. FillStores
 * comes after the town has been entered with such a record, because it reads the caps from the
 * BuildingManager and the researched levels from the record.
 */
#include "support/EndGameTown.h"

#include <ranges>

#include "engine/content/Content.h"
#include "game/foundation/GameData.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/RecordJson.h"
#include "game/rules/GameManager.h"
#include "game/town/BuildingManager.h"
#include "game/units/CharacterData.h"
#include "game/units/CharacterManager.h"

namespace vosk {

namespace {

constexpr int kTopItem = 3;

void BuildTop(PlayerData& record, const GameData& tables) {
  for (const auto& model : tables.buildingDatas) {
    // A new entry replaces the old one, so no work or timer from the loaded record is left over.
    auto building = std::make_shared<Building::CurrentData>();
    building->state = Building::State::COMPLETE;
    building->level = tables.Levels(model->type).back()->level;
    record.buildingDatas[model->id] = building;
  }
}

void EmployAtTop(PlayerData& record, const GameData& tables) {
  const int top = TopSurvivorLevel();
  for (const auto& model : tables.characterDatas) {
    auto survivor = std::make_shared<CharacterCurrentData>(*model);
    const std::shared_ptr<CharacterCurrentData> before = record.characterDatas.ValueOr(model->id);
    // Only the deployment is carried over from the loaded record, so whoever held a post keeps it.
    if (before) survivor->deploy = before->deploy;
    survivor->level = top;
    // One set of items goes in for each level left behind: a top level of 5 takes four sets.
    for (int level = 1; level < top; ++level) {
      survivor->levelItems.push_back(
          {{CharacterItemType::ATK, kTopItem}, {CharacterItemType::HP, kTopItem}, {CharacterItemType::CRI, kTopItem}});
    }
    // Full health is worked out from the level and the items, so both must be in place before this
    // line.
    survivor->currentHp = CharacterData(model, survivor).statData.hp;
    record.characterDatas[model->id] = survivor;
  }
}

void ClearEveryArea(PlayerData& record, const GameData& tables) {
  record.clearExplores.clear();
  record.clearExploreTimes.clear();
  for (const auto& area : tables.explorePointData) {
    record.clearExplores.push_back(area->exploreId);
    record.clearExploreTimes[area->exploreId] = area->exploreTime.front();
    record.currentExplore = area->exploreId;
  }
}

void ResearchEverything(PlayerData& record, const GameData& tables) {
  for (const auto& model : tables.obstacleDatas) {
    // Several models share a path. A new path starts at zero and the maximum holds whatever their
    // order: levels 1, 3, 2 leave 3.
    int& level = record.researchObjects[model->path];
    level = std::max(level, model->level);
  }
}

}  // namespace

// The costs are indexed by the level being left. With ten of them, index 9 pays for the step to
// level 10, which has no cost of its own.
int TopSurvivorLevel() { return CharacterManager::Instance().levelupCosts.Count(); }

std::shared_ptr<PlayerData> EndGameRecord(const GameData& tables) {
  // The grown town of the test build gives the line its survivors and the player a little of everything.
  auto record = std::make_shared<PlayerData>();
  FromJson(Content::Get().LoadText("Data/test_data").value(), *record);
  record->tutorial = true;
  record->dragTutorial = true;
  record->coin = 1'000'000;
  record->clearWaves = tables.zombieWaveData.back()->wave;
  // The current wave is one past the last in the table, as after any wave won.
  record->currentWaves = record->clearWaves + 1;
  BuildTop(*record, tables);
  EmployAtTop(*record, tables);
  ClearEveryArea(*record, tables);
  ResearchEverything(*record, tables);
  return record;
}

void FillStores() {
  GameManager& game = GameManager::Instance();
  const BuildingManager& buildings = BuildingManager::Instance();
  using enum Resource::Type;
  for (const Resource::Type type : {FOOD, WOOD, IRON, HP_PACK, HP_KIT, MECHANIC_KIT, REPAIR_KIT}) {
    // Emptied first, so that charging the whole cap fills the store exactly, whatever it held.
    game.GetPlayerData().hasResources[type] = 0;
    game.ChargeResource(type, buildings.MaxResource(type));
  }
  // The best of each line, in turn.
  SharedList<ObstacleModelData> best;
  for (const auto& model : game.gameData->obstacleDatas) {
    // The model at the researched level is the best of its line. A record without research would
    // leave this list empty, and the remainder below needs at least one entry.
    if (model->level == game.GetPlayerData().researchObjects.ValueOr(model->path)) best.push_back(model);
  }
  // Counting starts at the stock already held: with four items there and three lines, the first
  // one added is best[1].
  for (int i = game.GetCurrentObstacleDatas().Count(); i < buildings.MaxMechanic(); ++i) {
    game.ChargeObstacle(best[i % best.Count()]->id);
  }
  game.SaveGame();
}

}  // namespace vosk
