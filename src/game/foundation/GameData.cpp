/*
 * Gives uniform access to data that the tables keep in separate fields: zombie counts as pairs of
 * kind and number, and building levels by type.
 */
#include "game/foundation/GameData.h"

namespace vosk {

// TotalCount adds up this list, so a kind missing here is missing from the total as well.
std::array<std::pair<const char*, int>, 10> ZombieWaveData::Counts() const {
  return {{{"zombie_normal", zombie_normal},
           {"zombie_fat", zombie_fat},
           {"zombie_run", zombie_run},
           {"zombie_land", zombie_land},
           {"zombie_explode", zombie_explode},
           {"zombie_F", zombie_F},
           {"zombie_G", zombie_G},
           {"zombie_H", zombie_H},
           {"zombie_I", zombie_I},
           {"zombie_J", zombie_J}}};
}

int ZombieWaveData::TotalCount() const {
  int total = 0;
  for (const auto& [kind, count] : Counts()) total += count;
  return total;
}

SharedList<Building::LevelData> GameData::Levels(Building::Type type) const {
  switch (type) {
    case Building::Type::HQ: return levelDataHQ;
    case Building::Type::FARM: return levelDataFARM;
    case Building::Type::MINE: return levelDataMINE;
    case Building::Type::SAWMILL: return levelDataSAWMILL;
    // These rows are of a derived type, and a list of them is no list of LevelData, so a new list
    // is built with each element converted.
    case Building::Type::WAREHOUSE: return {levelDataWAREHOUSE.begin(), levelDataWAREHOUSE.end()};
    case Building::Type::HOSPITAL: return levelDataHOSPITAL;
    case Building::Type::FACTORY: return levelDataFACTORY;
    default: return {};
  }
}

}  // namespace vosk
