/*
 * Brings a loaded record into a state that the tables allow, editing it in place. Each step of the
 * repair drops entries with unknown ids, clamps numbers, and clears references that point at
 * nothing. The steps share the record and the tables, and their order matters: survivors and
 * mechanic items are settled first, because buildings, deck, beds and trips are then checked
 * against what is left of them. Within a step, unknown entries go before their numbers are
 * limited, as the limits are often looked up by id.
 */
#include "game/rules/RecordRepair.h"

#include <set>

#include "game/foundation/GameData.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/Util.h"

namespace vosk {
namespace {

// Limits far beyond play, under which no sum or product in the rules overflows.
constexpr int kMaxHolding = std::numeric_limits<int>::max();
constexpr int kMaxCount = 1'000'000;
constexpr int kMaxLevel = 999;
// As an index bound this is exclusive: a row or column may be 0 to 31.
constexpr int kMaxCrowd = 32;  // workers, beds, rows, columns and offers
constexpr int kMaxBoostRate = 100;
constexpr TimeStamp kLastStamp = 253'402'300'799;  // the end of the year 9999

// Clamps each number to the range from 0 to `highest`, so a negative becomes 0. With a highest of
// 999, -4 turns into 0 and 1200 into 999. The numbers must have exactly the type of `highest`, or
// the template does not match; that is why time stamps and the float have limits of their own
// type.
template <class Number, class... More>
void Limit(Number highest, Number& number, More&... more) {
  number = std::clamp<Number>(number, 0, highest);
  (Limit(highest, more), ...);
}

template <class Key>
void LimitCounts(OrderedMap<Key, int>& counts) {
  for (auto& [key, count] : counts) Limit(kMaxHolding, count);
}

// Keeps the first of each id that is known.
void KeepKnown(List<int>& ids, auto isKnown) {
  std::set<int> seen;
  // The known test comes first and short-circuits, so an unknown id is never marked as seen.
  // Hospital() relies on a test that itself remembers ids, so it must run just once for each
  // entry.
  ids.RemoveIf([&](int id) { return !isKnown(id) || !seen.insert(id).second; });
}

// Accepts a key only if writing its parsed row and column out again gives the same text. This
// leaves one spelling for each cell: if a key parses to 1 and 2, only "1_2" passes, so two keys
// cannot stand for the same cell.
bool IsCellKey(const std::string& key) {
  const DeployData cell(key);
  return std::min(cell.row, cell.column) >= 0 && std::max(cell.row, cell.column) < kMaxCrowd &&
         key == Util::Format("{0}_{1}", cell.row, cell.column);
}

// Holds references only, so the record and the tables must outlive it. Its methods are not
// independent; RepairRecord() gives the order.
class Repair {
 public:
  Repair(PlayerData& record, const GameData& tables) : record(record), tables(tables) {}

  void Counters() {
    Limit(kMaxHolding, record.coin, record.comulativeKills, record.remainSellCost);
    Limit(kMaxCount, record.adRewardViewCount, record.coinRewardAdCount, record.currentTutorial, record.dailyCheckCount,
          record.shopRefreshCount, record.shopRefreshCountRepair, record.shopRefreshCountBoost,
          record.shopRefreshCountResource);
    Limit(kLastStamp, record.adRewardTime, record.gameStartTime, record.coinRewardAdTime, record.buildingAdRewardTime,
          record.playTime, record.boostingFinishTime);
    Limit(kMaxBoostRate, record.boosingRate);
    const int lastWave = tables.zombieWaveData.Count();
    // One past the last wave is allowed. With 30 waves in the table the current one may be 1 to
    // 31, while the cleared count stops at 30.
    record.currentWaves = std::clamp(record.currentWaves, 1, lastWave + 1);
    Limit(lastWave, record.clearWaves);
  }

  void Holdings() {
    record.hasBuildingBooster.RemoveIf([](const auto& entry) { return entry.first <= 0; });
    record.hasCharacterItems.erase(CharacterItemType::NONE);
    LimitCounts(record.hasSkill);
    LimitCounts(record.hasResources);
    LimitCounts(record.comulativeResources);
    LimitCounts(record.hasBuildingBooster);
    // Worker extensions get the tighter limit of 32 after the general one has been applied to all
    // resources.
    if (int* extra = record.hasResources.Find(Resource::Type::WORKER_EXTEND)) Limit(kMaxCrowd, *extra);
    for (auto& [type, levels] : record.hasCharacterItems) {
      // Item levels are keys here, so a bad one is dropped with its count. Clamping it could run
      // into a level that is already held.
      levels.RemoveIf([](const auto& entry) { return entry.first < 1 || entry.first > kMaxLevel; });
      LimitCounts(levels);
    }
  }

  void Survivors() {
    record.characterDatas.RemoveIf(
        [&](const auto& entry) { return !FindRow(tables.characterDatas, &CharacterModelData::id, entry.first); });
    for (const auto& [id, survivor] : record.characterDatas) {
      // The map's key is the authority, and the id stored inside the survivor follows it.
      survivor->id = id;
      Limit(kMaxLevel, survivor->level, survivor->itemATK, survivor->itemHP, survivor->itemCRI);
      Limit(kMaxCount, survivor->currentHp);
      // Buildings are looked up in the tables, not in the record, so this does not depend on
      // Buildings() having run.
      if (!IsBuilding(survivor->building)) survivor->building = 0;
      if (!IsBuilding(survivor->working)) survivor->working = 0;
      ForgetBadCell(survivor->deploy);
      for (LevelItems& items : survivor->levelItems) {
        Limit(kMaxLevel, items[CharacterItemType::ATK]);
        Limit(kMaxLevel, items[CharacterItemType::HP]);
        Limit(kMaxLevel, items[CharacterItemType::CRI]);
      }
    }
    // Nobody could ever fight again if those who cost nothing were gone.
    for (const auto& model : tables.characterDatas) {
      // An empty roster is left empty. Otherwise each missing survivor whose cost is 0 is added
      // anew from its model, and those still present keep their progress.
      if (model->cost != 0 || record.characterDatas.empty() || IsSurvivor(model->id)) continue;
      record.characterDatas[model->id] = std::make_shared<CharacterCurrentData>(*model);
    }
  }

  void Buildings() {
    using enum Building::State;
    // Must come first: the level lookup and TakesOrders() below count on an id that the tables
    // know.
    record.buildingDatas.RemoveIf([&](const auto& entry) { return !IsBuilding(entry.first); });
    for (const auto& [id, building] : record.buildingDatas) {
      Limit(tables.Levels(static_cast<Building::Type>(id)).Count(), building->level);
      // State and level are made to agree before the workers are limited, since that limit depends
      // on the state. A building at level 0 with 5 workers ends as NONE with 0 workers.
      if (building->level == 0) building->state = NONE;
      if (building->level > 0 && building->state == NONE) building->state = COMPLETE;
      // Nothing could end such an order, or call an idle building's workers back.
      if (building->state == PRODUCING && !TakesOrders(id)) building->state = COMPLETE;
      // Workers may be tied up only while something is being built or produced; in other states
      // the count is forced to 0.
      Limit(building->state == BUILDING || building->state == PRODUCING ? kMaxCrowd : 0, building->workerCount);
      Limit(kMaxHolding, building->amount);
      Limit(kLastStamp, building->startTime, building->finishTime);
      Limit(1.f, building->remainProduct);
      KeepKnown(building->workCharacters, [&](int survivor) { return IsSurvivor(survivor); });
    }
  }

  void MechanicItems() {
    // A new item's id is one above the last, so they must rise.
    int lastId = -1;
    // Only kept items raise `lastId`, so ids 1, 4, 4, 3, 7 leave 1, 4, 7. Starting from -1 lets an
    // id of 0 through. The range test on the id keeps the next one far from overflow.
    record.obstacleDatas.RemoveIf([&](const auto& item) {
      if (!Mechanic(item->modelId) || item->id <= lastId || item->id > kMaxCount) return true;
      lastId = item->id;
      return false;
    });
    for (const auto& item : record.obstacleDatas) {
      // The maximum is settled before the current value, which is limited by it on the next step.
      if (item->maxHp <= 0 || item->maxHp > kMaxCount) item->maxHp = Mechanic(item->modelId)->hp;
      Limit(item->maxHp, item->currentHp);
      ForgetBadCell(item->deploy);
    }
    if (!Mechanic(record.currentProduceObstalce)) record.currentProduceObstalce = 0;

    OrderedMap<std::string, int> lastLevels;
    // Rows that share a path overwrite each other, so the level of the last such row in the table
    // is the one that counts.
    for (const auto& model : tables.obstacleDatas) lastLevels[model->path] = model->level;
    record.researchObjects.RemoveIf(
        [&](const auto& entry) { return entry.second < 1 || !lastLevels.contains(entry.first); });
    // The lookup with at() cannot throw, because families without an entry were removed just
    // before.
    for (auto& [family, level] : record.researchObjects) Limit(lastLevels.at(family), level);
  }

  void Deck() {
    record.currentDeck.RemoveIf([](const auto& entry) { return !IsCellKey(entry.first); });
    // Type and id together form the key, as a survivor and an item may carry the same number.
    std::set<std::pair<DeployType, int>> placed;
    for (const auto& [key, cell] : record.currentDeck) {
      // The cell is rebuilt from its key, so its position always matches the place it is stored
      // under. Its old content is kept aside and handed back below.
      const DeployData saved = std::exchange(*cell, DeployData(key));
      const bool exists = saved.type == DeployType::CHARACTER
                              ? IsSurvivor(saved.deployId)
                              : FindRow(record.obstacleDatas, &ObstacleCurrentData::id, saved.deployId) != nullptr;
      // The type is restored only for an occupant that exists and has not been placed already. If
      // survivor 101 is saved in two cells, the first in the deck's order keeps them and the
      // second falls back to the type of a fresh cell.
      if (exists && placed.emplace(saved.type, saved.deployId).second) cell->type = saved.type;
      cell->deployId = saved.deployId;
    }
  }

  void Hospital() {
    std::set<int> patients;
    // Beds and the waiting list share this set, so a survivor has one place in the hospital. Beds
    // are asked first and therefore win over the waiting list.
    const auto admit = [&](int id) { return IsSurvivor(id) && patients.insert(id).second; };
    if (record.bedDatas.Count() > kMaxCrowd) record.bedDatas.resize(kMaxCrowd);
    for (int index = 0; const auto& bed : record.bedDatas) {
      // Beds are numbered from 0 by position, whatever id was saved.
      bed->id = index++;
      if (!admit(bed->characterId)) bed->characterId = 0;
      Limit(kLastStamp, bed->startTime);
    }
    KeepKnown(record.healWaitCharacters, admit);
  }

  void Trips() {
    const auto isPoint = [&](int id) {
      return FindRow(tables.explorePointData, &ExplorePointData::exploreId, id) != nullptr;
    };
    KeepKnown(record.clearExplores, isPoint);
    KeepKnown(record.exploreCharacters, [&](int id) { return IsSurvivor(id); });
    record.clearExploreTimes.RemoveIf([&](const auto& entry) { return !isPoint(entry.first); });
    LimitCounts(record.clearExploreTimes);
    // Zero is left alone; any other unknown point is replaced by 1.
    if (record.currentExplore != 0 && !isPoint(record.currentExplore)) record.currentExplore = 1;
  }

  void Offers(List<ShopItemData>& offers) {
    if (offers.Count() > kMaxCrowd) offers.resize(kMaxCrowd);
    for (ShopItemData& offer : offers) {
      Limit(kMaxCount, offer.amount);
      // Boosters may carry far larger values here than other offers, so the limit follows the
      // offer's type.
      Limit(offer.type == ShopItemType::BUILDING_BOOSTER ? kMaxCount : kMaxBoostRate, offer.itemLevel);
      Limit(100, offer.sale);
    }
  }

  void Quests(OrderedMap<int, std::shared_ptr<Quest::CurrentData>>& quests) {
    for (const auto& [id, quest] : quests) {
      quest->id = id;
      Limit(kMaxHolding, quest->step);
    }
  }

 private:
  bool IsSurvivor(int id) const { return record.characterDatas.contains(id); }
  bool IsBuilding(int id) const { return FindRow(tables.buildingDatas, &Building::ModelData::id, id) != nullptr; }
  // Dereferences the row without a check, so the id must be known. Buildings() removes the others
  // before it asks.
  bool TakesOrders(int id) const {
    const auto model = FindRow(tables.buildingDatas, &Building::ModelData::id, id);
    return model->productType != Resource::Type::NONE || model->type == Building::Type::FACTORY;
  }
  std::shared_ptr<ObstacleModelData> Mechanic(int id) const {
    return FindRow(tables.obstacleDatas, &ObstacleModelData::id, id);
  }
  static void ForgetBadCell(NullableText& key) {
    // An empty key is a valid value and stays as it is.
    if (!key.empty() && !IsCellKey(key)) key = "";
  }

  PlayerData& record;
  const GameData& tables;
};

}  // namespace

void RepairRecord(PlayerData& record, const GameData& tables) {
  Repair repair(record, tables);
  repair.Counters();
  repair.Holdings();
  // Survivors and items first: the rest refers to them.
  repair.Survivors();
  // Before the deck, which keeps an item in its cell only if the item survived this step.
  repair.MechanicItems();
  repair.Buildings();
  repair.Deck();
  repair.Hospital();
  repair.Trips();
  for (auto* offers : {&record.currentShopItems, &record.currentShopRepairItems, &record.currentShopResourceItems}) {
    repair.Offers(*offers);
  }
  repair.Quests(record.questDatas);
  repair.Quests(record.dailyQuestDatas);
}

}  // namespace vosk
