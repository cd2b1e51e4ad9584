/*
 * Runs the town's economy on the player record: coins, resources, building and production orders,
 * mechanic items and boosts. Orders with a price are paid first; then the timer starts, the crew
 * is set, and CommitOrder stores the building, refreshes the HUD and saves. Workers are a mere
 * count on a building, while survivors are linked from both sides, by the building's crew list and
 * by their own `building` or `working` id. A survivor who takes a job leaves the line and may get
 * the old cell back afterwards if it is still free.
 */
#include "engine/graphics/Camera.h"
#include "game/battle/DeployManager.h"
#include "game/battle/ObstacleManager.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/SoundManager.h"
#include "game/progression/QuestManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/services/FBANManager.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"
#include "game/town/TownManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {
namespace {

using enum Resource::Type;
using Building::State;
using Costs = std::initializer_list<std::pair<Resource::Type, int>>;

// Replaces the duration of orders started through StartTimer during the tutorial.
constexpr int kTutorialOrderSeconds = 2;

// A holding already above the cap, as a forced charge can leave it, is not cut back. With a cap of
// 100, 90 plus 20 gives 100, while 130 plus 20 stays 130.
void AddUpToCap(int& holding, int amount, Resource::Type type) {
  const int cap = BuildingManager::Instance().MaxResource(type);
  if (holding < cap) holding = std::min(Util::SaturatingAdd(holding, amount), cap);
}

// Takes all of the costs or none.
bool Pay(GameManager& game, Costs costs) {
  // The checks need a loop of their own, because UseResource takes its amount at once and a later
  // shortage would leave the order half paid. List a type once at most: each amount is checked
  // against the whole holding.
  for (const auto& [type, amount] : costs) {
    if (!game.CheckResource(type, amount)) return false;
  }
  for (const auto& [type, amount] : costs) {
    // UseResource refuses a type that has no entry in the record, even for an amount of 0, so free
    // parts are skipped.
    if (amount > 0) game.UseResource(type, amount);
  }
  return true;
}

// A null level means there is nothing to build, and the answer is false with nothing taken. The
// amount in resourcePlasma is paid in repair kits.
bool PayForLevel(GameManager& game, const Building::LevelData* level) {
  return level && Pay(game, {{WOOD, level->resourceWood},
                             {IRON, level->resourceIron},
                             {FOOD, level->resourceFood},
                             {REPAIR_KIT, level->resourcePlasma}});
}

void StartTimer(Building::CurrentData& building, State state, int seconds) {
  building.state = state;
  building.startTime = Util::CurrentTime();
  // An order of 300 seconds ends 300 seconds after startTime, or 2 seconds after it in the
  // tutorial.
  building.finishTime = building.startTime + (TutorialManager::Instance().isTutorial ? kTutorialOrderSeconds : seconds);
}

// Needs nextLevelData, which PayForLevel has checked for both callers.
void StartConstruction(GameUIManager& hud, Building::Data& data) {
  const Building::LevelData& level = *data.nextLevelData;
  if (data.obj) {
    // The record has already been charged by Pay. This tells the HUD what was spent and at which
    // building, and is left out when the building has no object in the scene.
    for (const auto& [type, amount] :
         Costs{{WOOD, level.resourceWood}, {IRON, level.resourceIron}, {FOOD, level.resourceFood}}) {
      if (amount > 0) hud.UseResource(type, amount, &data.obj->Object(), Camera::Main());
    }
  }
  StartTimer(*data.currentData, State::BUILDING, level.buildTime);
  SoundManager::Instance().PlayEffect("build");
  // The record carries the new level from the start of the work, and the state BUILDING marks it
  // as unfinished. CompleteBuild therefore doesn't raise the level again, but reports it to the
  // quests as it stands.
  data.currentData->level = level.level;
}

void LeaveLine(PlayerData& record, int survivorId) {
  for (const auto& [key, cell] : record.currentDeck) {
    // Only the cell's type is cleared. The survivor's own `deploy` key is left alone, and
    // ReturnDeployCharacter uses it to find the way back.
    if (cell->Holds(DeployType::CHARACTER, survivorId)) cell->type = DeployType::NONE;
  }
}

// `job` is `building` or `working`.
void Assign(PlayerData& record, Building::Data& data, const SharedList<CharacterData>& survivors,
            int CharacterCurrentData::*job) {
  // Links both sides: the survivor gets the building's id through `job`, and the building's crew
  // gets the survivor's id, once even if the survivor is listed twice. Empty entries are skipped.
  for (const auto& survivor : survivors) {
    if (!survivor || !survivor->currentData) continue;
    (*survivor->currentData).*job = data.id;
    List<int>& crew = data.currentData->workCharacters;
    if (!crew.Contains(survivor->id)) crew.push_back(survivor->id);
    LeaveLine(record, survivor->id);
  }
}

void CommitOrder(GameManager& game, const Building::Data& data) {
  // The building goes into the record before SaveGame, or the save could miss the new order.
  game.GetPlayerData().buildingDatas[data.id] = data.currentData;
  game.UpdateHud();
  game.SaveGame();
}

bool RefuseWhenFull(const GameManager& game, const Building::Data& data) {
  if (!game.IsFullResource(data.modelData->productType)) return false;
  PopupManager::Instance().MessageDialogue(TextManager::Get("not_enough_warehouse"));
  return true;
}

void CommitMechanicOrder(GameManager& game, Building::Data& data, const ObstacleModelData& model) {
  StartTimer(*data.currentData, State::PRODUCING, model.produceTime);
  // Set before CommitOrder so that the save includes it. CompleteProduce and ChargeObstacle later
  // read it to know which item was ordered.
  game.GetPlayerData().currentProduceObstalce = model.id;
  CommitOrder(game, data);
  FBANManager::Instance().ProduceMechanic(model.id);
}

void Patrol(int survivorId) {
  if (TownManager::HasInstance()) TownManager::Instance().PatrolCharacter(survivorId);
}

float HpShare(const ObstacleCurrentData& item) {
  // An item without a maximum counts as worth nothing, which also avoids dividing by zero.
  return item.maxHp > 0 ? static_cast<float>(item.currentHp) / static_cast<float>(item.maxHp) : 0;
}

}  // namespace

// ---- Coins and resources

void GameManager::ChargeCoin(int amount) {
  // The amount may be negative: UseCoin spends through here after checking the balance. Nothing is
  // saved at this point.
  int& coin = GetPlayerData().coin;
  coin = Util::SaturatingAdd(coin, amount);
  gameUIManager->UpdateCoin(coin);
}

// Takes the whole price or nothing. A refusal tells the player itself, so callers needn't. A price
// of 0 succeeds without the purchase sound.
bool GameManager::UseCoin(int price) {
  if (GetPlayerData().coin < price) {
    SoundManager::Instance().PlayEffect("refuse");
    PopupManager::Instance().Message(TextManager::Get("not_enough_coin"));
    return false;
  }
  if (price > 0) SoundManager::Instance().PlayEffect("purchase");
  ChargeCoin(-price);
  return true;
}

int GameManager::GetResource(Resource::Type type) const {
  // Resting workers are worked out from the buildings and not read from the holdings. That count
  // asks for WORKER_EXTEND, which takes the other branch, so the two methods don't call each other
  // forever.
  return type == WORKER ? GetRestWorkerCount() : GetPlayerData().hasResources.ValueOr(type);
}

bool GameManager::CheckResource(Resource::Type type, int amount) const {
  return amount == 0 || GetResource(type) >= amount;
}

bool GameManager::UseResource(Resource::Type type, int amount) {
  int* holding = GetPlayerData().hasResources.Find(type);
  // Looks at stored holdings only, unlike CheckResource, which also accepts the computed WORKER
  // count.
  if (!holding || *holding < amount) return false;
  *holding -= amount;
  UpdateHud();
  if (Resource::IsBasic(type) || currentScene == Scene::TOWN) BuildingManager::Instance().UpdateBuildings();
  return true;
}

bool GameManager::IsFullResource(Resource::Type type) const {
  const int* holding = GetPlayerData().hasResources.Find(type);
  // A type with no entry counts as full, so RefuseWhenFull turns down its production as well.
  return !holding || *holding >= BuildingManager::Instance().MaxResource(type);
}

bool GameManager::IsOverChargeResource(Resource::Type type, int amount) const {
  // Added in 64 bits, since two large int amounts could overflow. Reaching the cap exactly is not
  // over it: with a cap of 100, 80 plus 20 gives false.
  const std::int64_t holding = GetPlayerData().hasResources.ValueOr(type);
  return holding + amount > BuildingManager::Instance().MaxResource(type);
}

void GameManager::ChargeResource(Resource::Type type, int amount, bool force) {
  auto& holdings = GetPlayerData().hasResources;
  // The cap is passed over when forced, and also for the first charge of a type that has no entry
  // yet.
  if (force || !holdings.contains(type)) {
    int& holding = holdings[type];
    holding = Util::SaturatingAdd(holding, amount);
  } else {
    AddUpToCap(holdings[type], amount, type);
  }
  UpdateHud();
  if (Resource::IsBasic(type) && currentScene == Scene::TOWN) {
    BuildingManager::Instance().UpdateBuildings();
    PopupManager::Instance().UpdateAllPopup();
  }
  SaveGame();
}

void GameManager::ProductResource(Resource::Type type, int amount) {
  // The running total counts the full amount, even the part that the storage cap then cuts off.
  // The daily quest gets the full amount too.
  int& produced = GetPlayerData().comulativeResources[type];
  produced = Util::SaturatingAdd(produced, amount);
  AddUpToCap(playerData->hasResources[type], amount, type);
  UpdateHud();
  QuestManager::Instance().CheckDailyQuest(Quest::Type::PRODUCE, static_cast<int>(type), amount);
  QuestManager::Instance().UpdateQuest();
  PopupManager::Instance().UpdateAllPopup();
}

// ---- Workers and their orders

int GameManager::GetTotalWorkerCount() const { return defaultWorker + GetExtendWorkerCount(); }

int GameManager::GetExtendWorkerCount() const { return GetResource(WORKER_EXTEND); }

// Total workers less those on every building. With 4 in total and buildings using 2 and 1, one is
// resting. Nothing is stored, so changing a workerCount is enough to take or free workers.
int GameManager::GetRestWorkerCount() const {
  int resting = GetTotalWorkerCount();
  for (const auto& [id, building] : GetPlayerData().buildingDatas) resting -= building->workerCount;
  return resting;
}

bool GameManager::Build(Building::Data& data) {
  if (!PayForLevel(*this, data.nextLevelData.get())) return false;
  StartConstruction(*gameUIManager, data);
  data.currentData->workerCount = data.nextLevelData->buildCharacter;
  CommitOrder(*this, data);
  FBANManager::Instance().Build(data);
  return true;
}

bool GameManager::Build(Building::Data& data, const SharedList<CharacterData>& builders) {
  if (!PayForLevel(*this, data.nextLevelData.get())) return false;
  // Loops over a copy, because RemoveProduce takes ids out of workCharacters as it goes. It has to
  // run before StartConstruction: taking off the last survivor sets the state to COMPLETE, which
  // would overwrite BUILDING.
  for (const int id : List<int>(data.currentData->workCharacters)) {
    if (const auto survivor = CharacterManager::Instance().GetData(id)) RemoveProduce(data, *survivor);
  }
  StartConstruction(*gameUIManager, data);
  Assign(*playerData, data, builders, &CharacterCurrentData::building);
  CommitOrder(*this, data);
  FBANManager::Instance().Build(data);
  return true;
}

void GameManager::CompleteBuild(Building::Data& data) {
  // Finds the builders by their own `building` id, frees them, sends them on patrol and offers
  // them their old cells on the line.
  for (const auto& [id, survivor] : GetPlayerData().characterDatas) {
    if (survivor->building != data.id) continue;
    survivor->building = 0;
    Patrol(id);
    ReturnDeployCharacter(*CharacterManager::Instance().GetCharacterData(id));
  }
  data.currentData->workCharacters.clear();
  playerData->buildingDatas[data.id] = data.currentData;
  QuestManager::Instance().CheckQuest(Quest::Type::BUILDING, data.id, data.currentData->level);
  UpdateHud();
  UpdateCoinDropRate();
  SaveGame();
}

// Adds one worker per call. The start time is set anew, so the running round begins again with the
// larger crew.
void GameManager::Produce(Building::Data& data) {
  if (RefuseWhenFull(*this, data)) return;
  if (GetRestWorkerCount() <= 0) return PopupManager::Instance().MessageDialogue(TextManager::Get("not_enough_worker"));
  Building::CurrentData& building = *data.currentData;
  building.state = State::PRODUCING;
  ++building.workerCount;
  building.startTime = Util::CurrentTime();
  BuildingManager::Instance().UpdateBuildings();
  UpdateHud();
  FBANManager::Instance().Produce(data);
}

void GameManager::RemoveProduce(Building::Data& data) {
  Building::CurrentData& building = *data.currentData;
  if (building.workerCount <= 0) return;
  // Production stops with the last worker. While others remain, the state and start time stay as
  // they are.
  if (--building.workerCount == 0) building.state = State::COMPLETE;
  BuildingManager::Instance().UpdateBuildings();
  UpdateHud();
  FBANManager::Instance().RemoveProduce(data);
}

void GameManager::Produce(Building::Data& data, CharacterData& survivor) {
  if (RefuseWhenFull(*this, data) || !data.currentLevelData || !survivor.currentData) return;
  Building::CurrentData& building = *data.currentData;
  // The limit comes from the building's current level. With room for 2 and 2 at work, the call
  // ends here without changing anything.
  if (building.workCharacters.Count() >= data.currentLevelData->productCharacter) return;
  if (!building.workCharacters.Contains(survivor.id)) building.workCharacters.push_back(survivor.id);
  survivor.currentData->working = data.id;
  building.state = State::PRODUCING;
  building.startTime = Util::CurrentTime();
  LeaveLine(*playerData, survivor.id);
  BuildingManager::Instance().UpdateBuildings();
  FBANManager::Instance().Produce(data, survivor.id);
}

void GameManager::RemoveProduce(Building::Data& data, CharacterData& survivor) {
  if (!data.currentData || !survivor.currentData) return;
  Building::CurrentData& building = *data.currentData;
  // The `working` id is cleared only if the survivor really was on this crew, so a job at another
  // building isn't wiped.
  if (building.workCharacters.Remove(survivor.id)) survivor.currentData->working = 0;
  if (building.workCharacters.empty()) building.state = State::COMPLETE;
  ReplaceOnLine(survivor.id);
  BuildingManager::Instance().UpdateBuildings();
  Patrol(survivor.id);
  FBANManager::Instance().RemoveProduce(data, survivor.id);
}

// A timed order has no price, so it can't fail and returns true. The amount is fixed now, together
// with the time it was chosen with.
bool GameManager::Produce(Building::Data& data, const SharedList<CharacterData>& survivors,
                          const ProductTimeData& time) {
  StartTimer(*data.currentData, State::PRODUCING, time.time);
  data.currentData->amount = time.amount;
  Assign(GetPlayerData(), data, survivors, &CharacterCurrentData::working);
  CommitOrder(*this, data);
  return true;
}

bool GameManager::Produce(Building::Data& data, const ObstacleModelData& model) {
  if (!Pay(*this, {{WOOD, model.resourceWood}, {IRON, model.resourceIron}, {FOOD, model.resourceFood}})) return false;
  data.currentData->workerCount = model.productCharacter;
  CommitMechanicOrder(*this, data, model);
  return true;
}

bool GameManager::Produce(Building::Data& data, const ObstacleModelData& model,
                          const SharedList<CharacterData>& survivors) {
  // Survivors are not charged the food that the order for workers costs.
  if (!Pay(*this, {{WOOD, model.resourceWood}, {IRON, model.resourceIron}})) return false;
  Assign(*playerData, data, survivors, &CharacterCurrentData::working);
  CommitMechanicOrder(*this, data, model);
  return true;
}

void GameManager::CompleteProduce(Building::Data& data) {
  data.currentData->workCharacters.clear();
  GetPlayerData().buildingDatas[data.id] = data.currentData;
  // Used for the quest only: the goods themselves aren't credited here. Without level data the
  // quest gets 0.
  const int amount = data.currentLevelData ? data.currentLevelData->productAmount : 0;
  QuestManager::Instance().CheckQuest(Quest::Type::PRODUCE, static_cast<int>(data.modelData->productType), amount);
  if (data.modelData->type == Building::Type::FACTORY) {
    // Reads the ordered item's id, so this must run before ChargeObstacle, which resets it to 0.
    const auto model = FindRow(gameData->obstacleDatas, &ObstacleModelData::id, playerData->currentProduceObstalce);
    if (model) playerData->researchObjects[model->path] = model->level;
  }
  SaveGame();
}

void GameManager::ReturnDeployCharacter(const CharacterData& unit) {
  const auto cell = unit.currentData ? GetPlayerData().currentDeck.ValueOr(unit.currentData->deploy) : nullptr;
  // `deploy` is the key of the survivor's cell. It is given back only if nobody has taken it since
  // and the survivor doesn't stand in another one, which would put the same unit on the line
  // twice.
  if (!cell || cell->type != DeployType::NONE || IsDeployed(DeployType::CHARACTER, unit.id)) return;
  cell->type = DeployType::CHARACTER;
  cell->deployId = unit.id;
}

void GameManager::ReplaceOnLine(int survivorId) {
  const auto survivor = CharacterManager::Instance().GetCharacterData(survivorId);
  // A running DeployManager handles the return itself. Otherwise only the record is changed.
  if (DeployManager::HasInstance()) {
    DeployManager::Instance().CharacterReplace(*survivor);
  } else {
    ReturnDeployCharacter(*survivor);
  }
}

// ---- Mechanic items

const SharedList<ObstacleCurrentData>& GameManager::GetCurrentObstacleDatas() const {
  return GetPlayerData().obstacleDatas;
}

std::shared_ptr<ObstacleCurrentData> GameManager::GetCurrentObstacleData(int id) const {
  return FindRow(GetCurrentObstacleDatas(), &ObstacleCurrentData::id, id);
}

int GameManager::GetObstacleAmount(int modelId) const {
  return static_cast<int>(
      std::ranges::count_if(GetCurrentObstacleDatas(), [&](const auto& item) { return item->modelId == modelId; }));
}

void GameManager::ChargeObstacle() {
  // Cleared first: collecting saves, and that save must not offer the item again.
  ChargeObstacle(std::exchange(GetPlayerData().currentProduceObstalce, 0));
}

std::shared_ptr<ObstacleCurrentData> GameManager::ChargeObstacle(int modelId) {
  const auto model = FindRow(gameData->obstacleDatas, &ObstacleModelData::id, modelId);
  if (!model) return nullptr;
  auto& owned = GetPlayerData().obstacleDatas;
  const auto item = std::make_shared<ObstacleCurrentData>(*model);
  // New items go to the end, so the last one has the highest id. With 0, 1 and 2 owned the next is
  // 3, but once 2 is sold the next is 2 again. An id is therefore unique among owned items, not
  // over time.
  item->id = owned.empty() ? 0 : owned.back()->id + 1;
  owned.push_back(item);
  // The item is already in the list, so the save inside this call includes it.
  ChargeResource(MECHANIC, 1);
  ObstacleManager::Instance().SetCurrentData(owned);
  return item;
}

void GameManager::UpdateMechanicItem(const ObstacleCurrentData& item) {
  for (const auto& owned : GetCurrentObstacleDatas()) {
    if (owned->id == item.id) owned->currentHp = item.currentHp;
  }
}

int GameManager::GetMechanicSellCost(const ObstacleCurrentData& item) const {
  const auto model = FindRow(gameData->obstacleDatas, &ObstacleModelData::id, item.modelId);
  if (!model) return 0;
  // The exponent is the headquarters' level less one, and never below 0, so level 1 divides by 1
  // and leaves the iron cost whole.
  const float growth = std::pow(resourceLevelRate, static_cast<float>(std::max(Headquarters().level - 1, 0)));
  const int share = CeilToInt(static_cast<float>(model->resourceIron) / growth * 0.5f);
  const int timePart = CeilToInt(static_cast<float>(model->produceTime) * 0.01f);
  // Two half shares of the iron plus a hundredth of the build time, scaled by health and rounded
  // up. At headquarters level 1, 100 iron and 600 seconds give 50 + 50 + 6 = 106 at full health
  // and 53 at half.
  return CeilToInt(HpShare(item) * static_cast<float>(share + share + timePart));
}

void GameManager::SellMechanicItem(const ObstacleCurrentData& item) {
  auto& owned = GetPlayerData().obstacleDatas;
  // Compared by address, not by id, because another item may have the same id by now.
  const auto found = std::ranges::find_if(owned, [&](const auto& entry) { return entry.get() == &item; });
  // Ids are reused, so the cell of an item that has gone already may hold a newer one by now.
  if (found == owned.end() && GetCurrentObstacleData(item.id)) return;

  FBANManager::Instance().SellMechanic(item.modelId, HpShare(item));
  for (const auto& [key, cell] : playerData->currentDeck) {
    if (!cell->Holds(DeployType::MECHANIC, item.id)) continue;
    cell->type = DeployType::NONE;
    break;
  }
  // Erased last: the list may hold the last reference to the item, and the loop above still reads
  // its id.
  if (found != owned.end()) owned.erase(found);
}

void GameManager::RemoveMechanic(int id) {
  // An unknown id removes nothing, so the MECHANIC count goes down only together with a real item.
  if (GetPlayerData().obstacleDatas.Remove(GetCurrentObstacleData(id))) UseResource(MECHANIC, 1);
}

// ---- Boosts

int GameManager::GetBoostingResourceRate() const { return GetPlayerData().boosingRate; }

int GameManager::GetBoostingRemain() {
  const TimeStamp remain = GetPlayerData().boostingFinishTime - Util::CurrentTime();
  if (remain > 0) return ClampToInt(static_cast<double>(remain));
  // The rate falls back to 1 here, when someone asks for the time left. Until then
  // GetBoostingResourceRate still gives the old rate of a boost that has run out.
  playerData->boosingRate = 1;
  return 0;
}

void GameManager::UseBoosting(int rate, int seconds) {
  PlayerData& record = GetPlayerData();
  const TimeStamp now = Util::CurrentTime();
  // A higher rate replaces the running boost and its time, and the same rate adds to it. With rate
  // 2 and 100 seconds left, rate 3 for 60 gives 60 seconds at 3, rate 2 for 60 gives 160 seconds,
  // and rate 1 changes nothing.
  if (record.boostingFinishTime < now || record.boosingRate < rate) {
    record.boostingFinishTime = now + seconds;
    record.boosingRate = rate;
  } else if (rate == record.boosingRate) {
    record.boostingFinishTime += seconds;
  }
  if (currentScene == Scene::TOWN) BuildingManager::Instance().UpdateBuildings();
  UpdateHud();
}

List<BuildingBoosterData> GameManager::GetBuildingBoosterList() const {
  List<BuildingBoosterData> boosters;
  for (const auto& [seconds, count] : GetPlayerData().hasBuildingBooster) boosters.push_back({seconds, count});
  return boosters;
}

bool GameManager::UseBuildingBooster(int seconds, int amount) {
  // Boosters are counted by their length in seconds, so a longer one doesn't stand in for a
  // shorter one. A count used up stays in the record as 0.
  int* count = GetPlayerData().hasBuildingBooster.Find(seconds);
  if (!count || *count < amount) return false;
  *count -= amount;
  return true;
}

}  // namespace vosk
