// A quest as the game works with it: its table row, its rewards and its saved progress.
#pragma once

#include <memory>

#include "game/foundation/GameData.h"
#include "game/foundation/PlayerData.h"

namespace vosk::Quest {

struct Data {
  int id = 0;
  std::shared_ptr<ModelData> modelData;
  List<RewardItemData> rewardData;
  std::shared_ptr<CurrentData> currentData;
};

}  // namespace vosk::Quest
