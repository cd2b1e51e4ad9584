/*
 * Joins a building's fixed model with its saved state, and works out from the two which level rows
 * apply, how fast it makes things and how long its work still takes.
 */
#include "game/town/BuildingData.h"

#include "game/foundation/Util.h"
#include "game/town/BuildingManager.h"
#include "game/town/TownManager.h"

namespace vosk::Building {

Data::Data(std::shared_ptr<ModelData> model, std::shared_ptr<CurrentData> current)
    : id(model->id), modelData(std::move(model)), currentData(std::move(current)) {
  FindLevelRows();
  if (TownManager::HasInstance()) obj = TownManager::Instance().GetBuildingObject(modelData->type);
}

void Data::FindLevelRows() {
  const BuildingManager& buildings = BuildingManager::Instance();
  const int level = currentData->level;
  currentLevelData = buildings.GetLevelData(modelData->type, level);
  nextLevelData = buildings.GetLevelData(modelData->type, Util::SaturatingAdd(level, 1));
}

bool Data::ProducesResources() const {
  return modelData->type == Type::FARM || modelData->type == Type::MINE || modelData->type == Type::SAWMILL;
}

float Data::ProductRate() const {
  // Also keeps a zero `productTime` out of the division. An amount of 30 in 60 seconds gives 0.5.
  if (!currentLevelData || currentLevelData->productTime <= 0) return 0;
  return static_cast<float>(currentLevelData->productAmount) / static_cast<float>(currentLevelData->productTime);
}

int Data::RemainTime() const {
  // Subtracted as doubles and only then clamped, so a finish time far away cannot overflow the
  // int.
  return ClampToInt(static_cast<double>(currentData->finishTime) - static_cast<double>(Util::CurrentTime()));
}

}  // namespace vosk::Building
