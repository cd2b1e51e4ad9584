// The working record of a unit: its table row, its saved state if it has one, and the stats that follow from them.
// The roster, the unit and the screens share it. A change of stats makes a new record.
#pragma once

#include <memory>

#include "game/foundation/GameData.h"
#include "game/foundation/PlayerData.h"

namespace vosk {

struct CharacterStatData {
  int atk = 0;
  int hp = 0;
  int cri = 0;  // percent
};

struct CharacterData {
  // A survivor; `current` is null until they are recruited.
  CharacterData(std::shared_ptr<CharacterModelData> model, std::shared_ptr<CharacterCurrentData> current);
  // A unit without saved state, such as a zombie.
  CharacterData(std::shared_ptr<CharacterModelData> model, int level);
  // A mechanic item on the grid.
  CharacterData(const ObstacleModelData& model, const ObstacleCurrentData& current);

  int id = 0;
  int level = 0;
  std::shared_ptr<CharacterModelData> modelData;
  std::shared_ptr<CharacterCurrentData> currentData;
  CharacterStatData statData;
  int unlockLevel = 0;  // above 0, lists show a locked row
};

}  // namespace vosk
