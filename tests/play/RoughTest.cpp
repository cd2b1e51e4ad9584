/*
 * Plays a test once for each seed, and builds the record of a town in mid-work for such games to
 * start from. ForEachGame gives every seed its own folder and options. Store encrypts a record
 * into the preferences, and BusyTown makes one by adding to what TownAt returns. BusyTown reads
 * its tables through Rules(), so these must be there before it is called.
 */
#include "RoughTest.h"

#include <fmt/format.h>

namespace vosk {

void RoughTest::ForEachGame(const std::function<void(int)>& play) {
  const int first = FromEnvironment("VOSK_SEED", 1);
  // VOSK_SEED=5 with VOSK_GAMES=3 plays 5, 6 and 7. HasFailure covers the whole test, so a check
  // that failed before the loop keeps it from playing at all.
  for (int seed = first; seed < first + FromEnvironment("VOSK_GAMES", 1) && !HasFailure(); ++seed) {
    SCOPED_TRACE(fmt::format("VOSK_SEED={}", seed));
    const TemporaryFolder folder;
    options = {.dataFolder = folder.Path(), .seed = static_cast<std::uint64_t>(seed)};
    play(seed);
    // Comes while `folder` still exists. gtest calls TearDown again after the test, so it must
    // bear a second call.
    TearDown();
  }
}

void RoughTest::Store(const Json& record) {
  Preferences::Get().SetString(PrefsKey::PLAYERDATA, Util::Encrypt(record.dump()));
}

RoughTest::Json RoughTest::BusyTown(int level) {
  const GameData& tables = *Rules().gameData;
  const TimeStamp now = Util::CurrentTime();
  Json record = TownAt(level);
  record.update({{"coin", 20 * level * level * level},
                 {"currentWaves", level * 4},
                 {"clearWaves", level * 4 - 1},
                 {"currentExplore", level / 2},
                 {"boosingRate", 2},
                 {"boostingFinishTime", now + 900},
                 {"healWaitCharacters", {103}},
                 {"bedDatas", {{{"characterId", 104}, {"startTime", now}}}},
                 {"exploreCharacters", {101, 102}},
                 {"currentProduceObstalce", 311}});
  for (const char* kind : {"FOOD", "WOOD", "IRON"}) record["hasResources"][kind] = 30 * level * level * level;
  for (const char* kind : {"HP_PACK", "HP_KIT", "MECHANIC_KIT", "REPAIR_KIT", "AUTO_TICKET", "MECHANIC"}) {
    record["hasResources"][kind] = 7;
  }
  record["hasResources"]["WORKER_EXTEND"] = 2;
  for (const char* kind : {"ATK", "HP", "CRI"}) record["hasCharacterItems"][kind] = {{"1", 5}, {"2", 4}, {"4", 1}};
  for (int area = 1; area < level - 1 && area <= tables.explorePointData.Count(); ++area) {
    record["clearExplores"].push_back(area);
    record["clearExploreTimes"][std::to_string(area)] = 20 * area;
  }

  // Merges into the building's entry, so fields not named here keep what TownAt gave them.
  const auto order = [&](Building::Type type, Building::State state) {
    record["buildingDatas"][std::to_string(static_cast<int>(type))].update(
        {{"state", state}, {"workerCount", 1}, {"startTime", now - 60}, {"finishTime", now + 600}});
  };
  order(Building::Type::FARM, Building::State::PRODUCING);
  order(Building::Type::FACTORY, Building::State::PRODUCING);
  order(Building::Type::MINE, Building::State::BUILDING);

  const auto place = [&](int row, int column, DeployType type, int id) {
    const std::string key = fmt::format("{}_{}", row, column);
    record["currentDeck"][key] = {{"id", key}, {"row", row}, {"column", column}, {"type", type}, {"deployId", id}};
    return key;
  };
  // The last survivor is still to be rescued, and the one before to be employed.
  for (int index = 0; index < std::min(level + 1, tables.characterDatas.Count() - 1); ++index) {
    const CharacterModelData& model = *tables.characterDatas[index];
    // With 8 characters, level 3 makes index 3 the last, and level 20 makes it index 6.
    const bool isLast = index == std::min(level, tables.characterDatas.Count() - 2);
    Json& survivor = record["characterDatas"][std::to_string(model.id)];
    survivor = {{"id", model.id}, {"level", isLast ? 0 : level}, {"currentHp", model.hp}};
    if (isLast) continue;
    // One entry for each level gained, so `level` must be at least 1.
    survivor["levelItems"] = std::vector(level - 1, Json{{"ATK", 2}, {"HP", 2}, {"CRI", 1}});
    // Index 7 stands at row 3, column 1. The first ten fill columns 0 and 1, clear of the
    // obstacles in column 2.
    survivor["deploy"] = place(1 + index % 5, index / 5, DeployType::CHARACTER, model.id);
  }
  for (int id = 0; const auto& model : tables.obstacleDatas) {
    if (model->level != 1) continue;
    record["researchObjects"][model->path] = 1;
    Json item{{"id", id}, {"modelId", model->id}, {"currentHp", model->hp - id}, {"maxHp", model->hp}};
    if (id < 5) item["deploy"] = place(1 + id, 2, DeployType::MECHANIC, id);
    record["obstacleDatas"].push_back(item);
    // Counts only the models kept, so the ids have no gaps.
    ++id;
  }
  return record;
}

}  // namespace vosk
