// The working record of a building, which its scene object, its markers and its screens share.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/foundation/GameData.h"
#include "game/foundation/PlayerData.h"

namespace vosk {

class BuildingObject;

namespace Building {

struct Data {
  Data(std::shared_ptr<ModelData> model, std::shared_ptr<CurrentData> current);

  // Looks up the rows of the saved level and of the one after it.
  void FindLevelRows();
  // The farm, the mine and the sawmill.
  bool ProducesResources() const;
  // What one worker makes in a second, or the hospital heals; 0 without a level row.
  float ProductRate() const;
  // Until `finishTime`; 0 or less once that is due.
  int RemainTime() const;

  int id = 0;
  std::shared_ptr<ModelData> modelData;
  std::shared_ptr<CurrentData> currentData;  // joins the player record with the first order
  // Starting a build leaves these as they were, until it is completed or the town is entered anew.
  std::shared_ptr<LevelData> currentLevelData;  // null at level 0
  std::shared_ptr<LevelData> nextLevelData;     // null at the last level
  Ref<BuildingObject> obj;                      // empty outside the town
};

struct ResourceLimit {
  Resource::Type type = Resource::Type::NONE;
  int limit = 0;
};

// What the warehouse holds at one level.
struct WareHouseData {
  int level = 0;
  int resource = 0;  // of any kind without a limit of its own
  int mechanic = 0;
  List<ResourceLimit> resourceLimit;
};

struct StateColor {
  State state = State::NONE;
  Color color;
};

}  // namespace Building
}  // namespace vosk
