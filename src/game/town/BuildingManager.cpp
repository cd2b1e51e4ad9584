/*
 * Builds one working record per building from the game's rows and the player's save, and applies
 * the rules for levels, work, storage and beds to them. Starting work goes through the game
 * manager first, and the scene object is refreshed only if it agrees. Finishing comes from a tap,
 * a coin payment or a video; the last two move `finishTime` and then take the same path as the
 * tap, so the check that work is due sits in one place for each kind of work. Completion changes
 * the record before the refresh, since the scene object draws from it.
 */
#include "game/town/BuildingManager.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Camera.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/services/FBANManager.h"
#include "game/town/BuildingObject.h"
#include "game/town/TownManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {
namespace {

using Building::State;
using Building::Type;

void Refresh(const Building::Data& data) {
  if (data.obj) data.obj->UpdateState();
}

int ItemInProduction() { return GameManager::Instance().GetPlayerData().currentProduceObstalce; }

// The last entry serves every index beyond it.
int Clamped(const List<int>& table, int index) {
  // With the table {2, 4, 6}, index 5 gives 6 and index -1 gives 2. An empty table gives 0.
  return table.empty() ? 0 : table[std::clamp(index, 0, table.Count() - 1)];
}

}  // namespace

RECORD(Building::ResourceLimit) { SETTINGS(type, limit); }
RECORD(Building::WareHouseData) { SETTINGS(level, resource, mechanic, resourceLimit); }
COMPONENT(BuildingManager, Component) {
  SETTINGS(buildingSprite, buildingPrepareSprite, buildingPopupSprite, indicatorSprite, freeCompleteTime,
           coinCompleteTime, coinCompleteCost, advertiseFastTime, bedSlots, bedUseFoods, bedWaitSlots, warehouseDatas);
}

// ---- The records

void BuildingManager::SetData(const GameData& gameData, const PlayerData& playerData) {
  // The records are made anew on each call, so a pointer kept from before no longer refers to the
  // manager's record.
  buildingDatas.clear();
  for (const auto& row : gameData.buildingDatas) {
    auto saved = playerData.buildingDatas.ValueOr(row->id);
    // A building without a save gets a blank state, held only by its working record at this point.
    if (!saved) saved = std::make_shared<Building::CurrentData>();
    buildingDatas[row->type] = std::make_shared<Building::Data>(row, std::move(saved));
  }
  // Only now, since one building's refresh may ask about another.
  UpdateBuildings();
  CharacterManager::Instance().CheckBuildingCharacters();
  GameManager::Instance().UpdateBedState();
}

void BuildingManager::UpdateBuildings() {
  // Walks a copy of the map, so a refresh that replaces or adds records cannot disturb the loop.
  // The copy also keeps each record alive until the loop is done.
  for (const auto& [type, data] : OrderedMap(buildingDatas)) Refresh(*data);
}

std::shared_ptr<Building::LevelData> BuildingManager::GetLevelData(Type type, int level) const {
  return FindRow(GetLevelList(type), &Building::LevelData::level, level);
}

SharedList<Building::LevelData> BuildingManager::GetLevelList(Type type) const {
  return GameManager::Instance().gameData->Levels(type);
}

SharedList<Building::Data> BuildingManager::InState(State state) const {
  SharedList<Building::Data> found;
  for (const auto& [type, data] : buildingDatas) {
    if (data->currentData->state == state) found.push_back(data);
  }
  return found;
}

int BuildingManager::SavedLevel(Type type) const {
  const auto data = GetData(type);
  return data ? data->currentData->level : 0;
}

std::string BuildingManager::GetName(Type type) const {
  return TextManager::Get(Util::Format("building_{0}_name", type));
}

std::string BuildingManager::GetDesc(Type type) const {
  return TextManager::Get(Util::Format("building_{0}_desc", type));
}

std::string BuildingManager::GetIndicatorName(Type type) const {
  return TextManager::Get(Util::Format("indicator_name_{0}", type));
}

const Sprite* BuildingManager::GetBuildingSprite(Type type, bool building) const {
  return (building ? buildingSprite : buildingPrepareSprite).ValueOr(type);
}

// ---- Levels

bool BuildingManager::IsBuildingLevel(Type type, int level) const {
  // NONE stands for no requirement, which is met by definition.
  if (type == Type::NONE) return true;
  const auto data = GetData(type);
  return data && data->currentData->EffectiveLevel() >= level;
}

bool BuildingManager::UpgradeAvailable(int currentLevel) const {
  const auto hq = GetData(Type::HQ);
  if (!hq || !hq->currentLevelData) {
    PopupManager::Instance().Message("need hq building");
    return false;
  }
  // The limit is the row of the headquarters' last completed level, and its own construction
  // blocks the others. With the headquarters at 3, a building at 2 may rise and one at 3 may not.
  return hq->currentData->state != State::BUILDING && currentLevel < hq->currentLevelData->level;
}

bool BuildingManager::HqUpgradeAvialable() const {
  const int hqLevel = SavedLevel(Type::HQ);
  return std::ranges::none_of(buildingDatas, [hqLevel](const auto& entry) {
    const Building::CurrentData& saved = *entry.second->currentData;
    // Every other building must have reached the headquarters' saved level and be free of
    // construction. With the headquarters at 3, a farm at 2 blocks it, and so does a farm at 3
    // that is still being built.
    return entry.first != Type::HQ && (saved.level < hqLevel || saved.state == State::BUILDING);
  });
}

std::shared_ptr<Building::Data> BuildingManager::GetNeedUpgradeBuilding() const {
  for (const auto& [type, data] : buildingDatas) {
    // The effective level is compared, so a building that is still under construction towards the
    // headquarters' level is returned too.
    if (type != Type::HQ && data->currentData->EffectiveLevel() < SavedLevel(Type::HQ)) return data;
  }
  return nullptr;
}

// ---- Starting and finishing work

void BuildingManager::StartBuilding(Building::Data& data) {
  // As with the other starters below, a refusal by the game manager leaves the scene object as it
  // was.
  if (GameManager::Instance().Build(data)) Refresh(data);
}

void BuildingManager::StartBuilding(Building::Data& data, const SharedList<CharacterData>& builders) {
  if (GameManager::Instance().Build(data, builders)) Refresh(data);
}

void BuildingManager::StartProduce(Building::Data& data, const SharedList<CharacterData>& survivors,
                                   const ProductTimeData& timeData) {
  if (GameManager::Instance().Produce(data, survivors, timeData)) Refresh(data);
}

void BuildingManager::StartProduceObstacle(Building::Data& data, const ObstacleModelData& model) {
  if (GameManager::Instance().Produce(data, model)) Refresh(data);
}

void BuildingManager::StartProduceObstacle(Building::Data& data, const ObstacleModelData& model,
                                           const SharedList<CharacterData>& survivors) {
  if (GameManager::Instance().Produce(data, model, survivors)) Refresh(data);
}

void BuildingManager::CompleteBuild(Building::Data& data) {
  Util::Debug("CompleteBuild");
  Building::CurrentData& saved = *data.currentData;
  if (saved.state != State::BUILDING || data.RemainTime() > 0) return;
  saved.state = State::COMPLETE;
  saved.workerCount = 0;
  // The rows still belong to the level before the build. They are looked up before the refresh,
  // because production rates are read from them.
  data.FindLevelRows();
  // A warehouse that stands higher moves every producer's time to a full store.
  if (data.modelData->type == Type::WAREHOUSE) {
    UpdateBuildings();
  } else {
    Refresh(data);
  }
  GameManager::Instance().CompleteBuild(data);
}

void BuildingManager::CompleteProduce(Building::Data& data) {
  Util::Debug("CompleteProduce");
  Building::CurrentData& saved = *data.currentData;
  if (saved.state != State::PRODUCING || data.RemainTime() > 0) return;
  GameManager& game = GameManager::Instance();
  // The state, the product and the freed survivors change inside one `SaveOnce`, so they belong
  // together in the save.
  game.SaveOnce([&] {
    saved.state = State::COMPLETE;
    // A factory's order brings no resource here; its result is left to the game manager's
    // `CompleteProduce` below.
    if (data.modelData->type != Type::FACTORY) {
      if (data.obj) {
        Hud().ChargeResource(data.modelData->productType, saved.amount, &data.obj->Object(), Camera::Main());
        // The product is credited now, for the collected order is saved now: a kill must not catch it in the air.
        Hud().CreditFlights();
      } else {
        // Outside the town there is no object for the product to fly from, so it is credited
        // directly.
        game.ChargeResource(data.modelData->productType, saved.amount);
      }
    }
    for (const auto& survivor : CharacterManager::Instance().GetCurrentCharacters()) {
      // `working` holds the id of the building a survivor is busy at, and 0 when there is none.
      if (survivor->currentData->working != data.id) continue;
      survivor->currentData->working = 0;
      if (TownManager::HasInstance()) TownManager::Instance().PatrolCharacter(survivor->id);
      game.ReturnDeployCharacter(*survivor);
    }
    saved.workerCount = 0;
    game.CompleteProduce(data);
  });
  Refresh(data);
}

void BuildingManager::CompleteIfDue(Building::Data& data) {
  if (data.currentData->state == State::BUILDING) {
    CompleteBuild(data);
  } else if (data.currentData->state == State::PRODUCING) {
    CompleteProduce(data);
  }
}

int BuildingManager::GetCoinCompleteCost(int seconds) const {
  // With the default settings, 60 seconds or less cost nothing, 61 to 120 cost 1 coin and 121 cost
  // 2. Subtracting 1 before the division makes a full step cost one unit and not two.
  if (seconds <= freeCompleteTime) return 0;
  return coinCompleteCost * ((seconds - freeCompleteTime - 1) / coinCompleteTime + 1);
}

bool BuildingManager::CoinComplete(Building::Data& data) {
  // Read before the finish time moves, since both the price and the logged event need the seconds
  // that were bought off.
  const int remain = data.RemainTime();
  const int price = GetCoinCompleteCost(remain);
  if (!GameManager::Instance().UseCoin(price)) return false;
  // This brings the remaining time to 0, which the completion's own check requires.
  data.currentData->finishTime = Util::CurrentTime();
  if (data.currentData->state == State::BUILDING) {
    FBANManager::Instance().CoinCompleteBuild(data, remain, price);
  } else if (data.currentData->state == State::PRODUCING) {
    FBANManager::Instance().CoinCompleteProduce(data, ItemInProduction(), remain, price);
  }
  CompleteIfDue(data);
  return true;
}

void BuildingManager::FastProcessing(Building::Data& data) {
  if (data.modelData->type == Type::FACTORY && data.currentData->state == State::PRODUCING) {
    FBANManager::Instance().AdvertiseFastProduce(data, ItemInProduction(), data.RemainTime());
  } else {
    FBANManager::Instance().AdvertiseFastBuilding(data, data.RemainTime());
  }
  // With 900 seconds left and 600 taken off, the work goes on for another 300. With 500 left the
  // finish time falls into the past and the work is completed right away.
  data.currentData->finishTime -= advertiseFastTime;
  CompleteIfDue(data);
}

// ---- The warehouse

void BuildingManager::SetWarehouseData(const SharedList<Building::StorageLevelData>& rows) {
  using enum Resource::Type;
  for (const auto& row : rows) {
    const auto entry = std::ranges::find(warehouseDatas, row->level, &Building::WareHouseData::level);
    // Rows only add limits to levels that are already configured; others are skipped. The limits
    // are replaced as a whole, so a second call does not pile them up.
    if (entry == warehouseDatas.end()) continue;
    entry->resourceLimit = {{FOOD, row->storage_food},
                            {WOOD, row->storage_wood},
                            {IRON, row->storage_iron},
                            {MECHANIC, row->storage_mechanic},
                            {HP_PACK, row->storage_hp_pack},
                            {HP_KIT, row->storage_hp_kit},
                            {MECHANIC_KIT, row->storage_mechanic_kit},
                            {REPAIR_KIT, row->storage_repair_pack}};
  }
}

// Reads the player record and not `buildingDatas`, so the caps do not depend on the working
// records being built. The lookup relies on the warehouse's id being the number of its type.
const Building::WareHouseData& BuildingManager::CurrentWarehouse() const {
  const auto& record = GameManager::Instance().playerData;
  const auto* saved = record ? record->buildingDatas.Find(static_cast<int>(Type::WAREHOUSE)) : nullptr;
  const int level = saved ? (*saved)->EffectiveLevel() : 0;
  const auto entry = std::ranges::find(warehouseDatas, level, &Building::WareHouseData::level);
  // A level without an entry takes the last one, so `warehouseDatas` must not be empty.
  return entry == warehouseDatas.end() ? warehouseDatas.back() : *entry;
}

int BuildingManager::MaxResource(Resource::Type type) const {
  const Building::WareHouseData& warehouse = CurrentWarehouse();
  const auto own = std::ranges::find(warehouse.resourceLimit, type, &Building::ResourceLimit::type);
  // A kind of resource without its own limit shares the general one.
  return own == warehouse.resourceLimit.end() ? warehouse.resource : own->limit;
}

// ---- The hospital

int BuildingManager::GetBedAmount() const { return Clamped(bedSlots, SavedLevel(Type::HOSPITAL)); }

int BuildingManager::GetBedUseFood(int index) const { return Clamped(bedUseFoods, index); }

int BuildingManager::GetBedSlotLevel(int index) const {
  // The index of the first level with more beds than `index` is the answer. With {0, 2, 4}, bed 1
  // opens at level 1, bed 2 at level 2, and bed 4 gives -1.
  const auto level = std::ranges::find_if(bedSlots, [index](int beds) { return beds > index; });
  return level == bedSlots.end() ? -1 : static_cast<int>(level - bedSlots.begin());
}

int BuildingManager::GetHealTotalTime(const CharacterData& survivor) const {
  const auto hospital = GetData(Type::HOSPITAL);
  if (!hospital || !survivor.currentData) return 0;
  const float rate = hospital->ProductRate();
  // 50 missing points at a rate of 0.5 take 100 seconds. A rate of 0, as without a level row,
  // gives 0 and avoids the division.
  return rate > 0 ? FloorToInt(static_cast<float>(survivor.statData.hp - survivor.currentData->currentHp) / rate) : 0;
}

int BuildingManager::GetHealRemainTime(const CharacterData& survivor, TimeStamp startTime) const {
  // A heal of 100 seconds that began 30 seconds ago has 70 left. The result turns negative once
  // the time has passed.
  return ClampToInt(GetHealTotalTime(survivor) + static_cast<double>(startTime) -
                    static_cast<double>(Util::CurrentTime()));
}

}  // namespace vosk
