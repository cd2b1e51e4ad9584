/*
 * Keeps one building in the town scene in step with its record and turns taps into the next
 * action. `UpdateState` is the single place that chooses the picture, the markers and the workers
 * from the state, and other code calls it after changing the record. Buildings that make resources
 * also run a routine that credits their product every second, and that can lead back into
 * `UpdateState`, so a flag guards against restarting it from within. Markers are borrowed from the
 * HUD and workers from the town, so ownership is checked before a marker is touched and surplus
 * workers are handed back.
 */
#include "game/town/BuildingObject.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/ObjectTweener.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/SoundManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/PopupBuilding.h"
#include "game/screens/PopupBuildingFactory.h"
#include "game/screens/PopupBuildingHospital.h"
#include "game/town/BuildingIndicator.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingUpgradeIndicator.h"
#include "game/town/CharacterWorker.h"
#include "game/town/CoinCompleteIndicator.h"
#include "game/town/TownManager.h"

namespace vosk {
namespace {

using Building::State;
using Building::Type;

void UpdateHud() { Hud().UpdateState(GameManager::Instance().GetPlayerData()); }

}  // namespace

COMPONENT(BuildingObject, Component) {
  SETTINGS(type, sprite, completeTweener, completeSound, blockObj, characterPositionBuild, characterDepthBuild,
           characterPositionWork, characterDepthWork, nameIndicatorPos);
  HANDLERS(ClickEvent);
}

// ---- Showing the state

void BuildingObject::UpdateState() {
  if (TownManager::Instance().isBattle) return;
  const BuildingManager& buildings = BuildingManager::Instance();
  // Fetched anew each time, because the manager replaces its records when it is given new data.
  data = buildings.GetData(type);
  if (!data) return;
  // First, so that what is shown includes the time away; a full warehouse ends the order here.
  if (data->currentData->state == State::PRODUCING && type != Type::FACTORY) RestartProduction();

  const State state = data->currentData->state;
  const bool standing = state == State::COMPLETE || state == State::PRODUCING;
  sprite->sprite = buildings.GetBuildingSprite(type, standing);
  // An empty plot shows nothing but its block.
  sprite->SetEnabled(state != State::NONE || !blockObj);
  // During a first build the effective level is still below 1, so the block stays until that is
  // completed.
  if (blockObj) blockObj->SetActive(state == State::NONE || data->currentData->EffectiveLevel() < 1);
  if (state == State::BUILDING) {
    ShowBusy(data->RemainTime(), characterPositionBuild, characterDepthBuild);
  } else if (state == State::PRODUCING) {
    // A factory order ends at its finish time, while the other producers have no such end and show
    // the time until the store is full.
    ShowBusy(type == Type::FACTORY ? data->RemainTime() : RemainTimeFullCharge(), characterPositionWork,
             characterDepthWork);
  } else {
    ShowIdle();
  }

  // `preState` is updated at every refresh, so the effects play once, at the step from building to
  // complete, and not again while the building stands.
  if (std::exchange(preState, state) == State::BUILDING && state == State::COMPLETE) {
    if (completeTweener) completeTweener->Play();
    if (!completeSound.empty()) SoundManager::Instance().PlayEffect(completeSound);
  }
  const Resource::Type product = data->modelData->productType;
  if (product != Resource::Type::NONE) Hud().ResourceActiveBling(product, state == State::PRODUCING);
}

void BuildingObject::ShowIdle() {
  GameManager& game = GameManager::Instance();
  const bool hospital = type == Type::HOSPITAL && data->currentData->state == State::COMPLETE;
  const int healTime = hospital ? game.GetHealTotalTime() : 0;
  if (healTime > 0) {
    ShowIndicator(healTime);
    CloseNameIndicator();
  } else {
    // Nothing is left to heal, so the beds are brought up to date before the name marker returns.
    if (hospital) game.CheckBedState();
    CloseIndicator();
    ShowNameIndicator();
  }
  ReturnWorkers();
}

void BuildingObject::ShowBusy(int remain, const List<Vec2>& spots, int depth) {
  ShowIndicator(remain);
  CloseNameIndicator();
  // The surplus leaves before anyone is placed. If the count falls from 3 to 1, two go back and
  // `PlaceWorkers` finds nothing to add.
  ReturnWorkers(data->currentData->workerCount);
  PlaceWorkers(spots, depth);
  UpdateHud();
}

// ---- Workers

Vec2 BuildingObject::Spot(const List<Vec2>& spots, int index) const {
  // An index without a spot of its own stands at the building's position.
  return Position() + (spots.HasIndex(index) ? spots[index] : Vec2{});
}

void BuildingObject::PlaceWorkers(const List<Vec2>& spots, int depth) {
  while (currentWorkers.Count() < data->currentData->workerCount) {
    const Ref<CharacterWorker> worker = TownManager::Instance().GetRestWorker();
    // When the town has no worker to spare, fewer are shown than are assigned; the next refresh
    // tries again.
    if (!worker) return;
    // The count before the worker is added is its index, so the first one takes spot 0.
    worker->SetPosition(Spot(spots, currentWorkers.Count()));
    worker->StartWork();
    worker->SetDepth(depth);
    currentWorkers.push_back(worker);
  }
}

void BuildingObject::ReturnWorkers(int keep) {
  if (currentWorkers.Count() <= keep) return;
  // The last to be placed leave first, so those who stay still hold the spots from 0 upward.
  while (currentWorkers.Count() > std::max(keep, 0)) {
    TownManager::Instance().AddRestWorker(currentWorkers.back());
    currentWorkers.pop_back();
  }
  UpdateHud();
}

// ---- Production

void BuildingObject::RestartProduction() {
  // A tick refreshes the buildings itself, this one included.
  if (ticking) return;
  // Without the stop, each refresh would leave one more loop running for the same building.
  production.Stop();
  production = Start(Produce());
}

// The tick comes before the wait, so time that has already passed is credited at the start and not
// a second later.
Routine BuildingObject::Produce() {
  while (Tick()) co_await Seconds(1);
}

// False when production has ended.
bool BuildingObject::Tick() {
  data = BuildingManager::Instance().GetData(type);
  // This copy keeps the record alive and `saved` valid, even if a refresh during the tick assigns
  // `data` anew.
  const auto building = data;
  const Building::CurrentData& saved = *building->currentData;
  if (saved.state != State::PRODUCING) return false;

  GameManager& game = GameManager::Instance();
  const Resource::Type product = building->modelData->productType;
  // Decided before anything is credited. A tick that fills the store still returns true, and the
  // next one finds no room and takes the workers off.
  const bool hasRoom = game.GetResource(product) < BuildingManager::Instance().MaxResource(product);
  ticking = true;
  Guarded("production", [&] {
    if (hasRoom) return UpdateProduct();
    // The count is taken once, so the number of calls does not depend on what they do to
    // `saved.workerCount`.
    for (int workers = saved.workerCount; workers > 0; --workers) game.RemoveProduce(*building);
  });
  // Were this left set, `RestartProduction` would return early from then on.
  ticking = false;
  return hasRoom;
}

void BuildingObject::UpdateProduct() {
  Building::CurrentData& saved = *data->currentData;
  if (saved.workerCount < 1) return;
  const TimeStamp now = Util::CurrentTime();
  // A clock that was set back counts as no time passed, not as negative product.
  const auto elapsed =
      static_cast<float>(std::max(0.0, static_cast<double>(now) - static_cast<double>(saved.startTime)));
  const float rate = data->ProductRate() * BoostFactor();
  // At a rate of 0.5, two workers over 3 seconds with 0.25 carried over make 3.25: 3 are credited
  // and 0.25 is kept for the next tick.
  const float total = rate * elapsed * static_cast<float>(saved.workerCount) + saved.remainProduct;
  // The start time and the remainder are written before the product is credited, so a refresh or
  // save during that call does not count the same seconds twice.
  saved.startTime = now;
  saved.remainProduct = std::isfinite(total) ? total - std::floor(total) : 0;
  if (total >= 1) GameManager::Instance().ProductResource(data->modelData->productType, FloorToInt(total));
}

float BuildingObject::BoostFactor() const {
  GameManager& game = GameManager::Instance();
  return game.IsBoostingResource() ? static_cast<float>(game.GetBoostingResourceRate()) : 1;
}

int BuildingObject::RemainTimeFullCharge() const {
  const BuildingManager& buildings = BuildingManager::Instance();
  const auto building = buildings.GetData(type);
  // A rate above 0 also proves that there is a level row with a `productTime` above 0, on which
  // the lines below rely.
  if (!building || building->currentData->workerCount < 1 || building->ProductRate() <= 0) return 0;
  const Resource::Type product = building->modelData->productType;
  const int* held = GameManager::Instance().GetPlayerData().hasResources.Find(product);
  if (!held || *held >= buildings.MaxResource(product)) return 0;

  const Building::LevelData& row = *building->currentLevelData;
  const float rate = static_cast<float>(row.productAmount) * static_cast<float>(building->currentData->workerCount) /
                     static_cast<float>(row.productTime) * BoostFactor();
  const float room = static_cast<float>(buildings.MaxResource(product)) - static_cast<float>(*held);
  // With room for 100, a rate of 2 a second and 0.5 carried over, this gives 50 - 1 = 49 seconds.
  return ClampToInt(std::ceil(room / rate) - std::ceil(building->currentData->remainProduct / rate));
}

// ---- Markers

// The HUD may have taken the marker back, and lent it to another building since.
bool BuildingObject::Owns(const Indicator* marker) const {
  return marker && marker->Object().ActiveSelf() && marker->Target() == &Object();
}

void BuildingObject::ShowIndicator(int remain) {
  // A marker that is still ours keeps its target and tap action, and only its time is set again.
  if (!Owns(indicator)) {
    indicator = Hud().GetIndicator<BuildingIndicator>("building");
    indicator->SetTarget(&Object(), Camera::Main());
    indicator->SetClickEvent(Bind(this, &BuildingObject::ClickEvent));
  }
  indicator->SetRemain(data, remain);
}

void BuildingObject::ShowNameIndicator() {
  if (!Owns(nameIndicator)) {
    nameIndicator = Hud().GetIndicator<BuildingNameIndicator>("building_name");
    nameIndicator->SetOffset(nameIndicatorPos);
    nameIndicator->SetTarget(&Object(), Camera::Main());
  }
  nameIndicator->SetData(BuildingManager::Instance().GetName(type), data->currentData->level);
}

void BuildingObject::CloseIndicator() {
  // The member is emptied first, and the marker is closed only if it still stands at this
  // building.
  if (const auto marker = std::exchange(indicator, {}); Owns(marker)) marker->Close();
}

void BuildingObject::CloseNameIndicator() {
  if (const auto marker = std::exchange(nameIndicator, {}); Owns(marker)) marker->Close();
}

// ---- Taps

void BuildingObject::ClickEvent() {
  if (PopupManager::Instance().HasPopup()) return;
  data = BuildingManager::Instance().GetData(type);
  // Holds the record while the calls below may replace `data`.
  const auto building = data;
  if (!building) return;

  switch (building->currentData->state) {
    case State::NONE: return ClickUnbuilt();
    case State::BUILDING:
      if (building->RemainTime() > 0) return ShowFinishMarker();
      BuildingManager::Instance().CompleteBuild(*building);
      return UpdateState();
    case State::COMPLETE:
      // In the tutorial, a building that makes no resources skips the upgrade marker and goes
      // straight to its popup.
      if (TutorialManager::Instance().isTutorial && !building->ProducesResources()) return OpenPopup();
      return ShowUpgradeMarker();
    case State::PRODUCING:
      if (building->ProducesResources()) return ShowUpgradeMarker();
      if (type == Type::FACTORY) ClickFactoryOrder();
  }
}

void BuildingObject::ClickUnbuilt() {
  // The headquarters is exempt, because the check itself needs a standing headquarters and would
  // block the first one.
  if (type != Type::HQ && !BuildingManager::Instance().UpgradeAvailable(data->currentData->level)) return;
  PopupManager::Instance().Open<PopupBuilding>("building")->SetData(data);
}

void BuildingObject::ClickFactoryOrder() {
  const auto factory = data;
  if (factory->RemainTime() > 0) return ShowFinishMarker();
  BuildingManager::Instance().CompleteProduce(*factory);
  ShowNameIndicator();
}

void BuildingObject::OpenPopup() {
  const auto building = BuildingManager::Instance().GetData(type);
  PopupManager& popups = PopupManager::Instance();
  // The popup is found by the scene object's name, so renaming the object changes which popup is
  // opened.
  const std::string& name = Object().Name();
  if (type == Type::HOSPITAL) {
    popups.Open<PopupBuildingHospital>(name)->SetData(building);
  } else if (type == Type::FACTORY) {
    popups.Open<PopupBuildingFactory>(name)->SetData(building);
  } else if (!building->ProducesResources()) {
    popups.Open(name);
  }
}

void BuildingObject::ShowUpgradeMarker() {
  TownManager::Instance().CloseBuildingIndicator(*this);
  CloseNameIndicator();
  Hud().GetIndicator<BuildingUpgradeIndicator>("building_upgrade")->SetData(data);
}

void BuildingObject::ShowFinishMarker() {
  TownManager::Instance().CloseBuildingIndicator(*this);
  CloseIndicator();
  CloseNameIndicator();
  // Chosen by the type of building and not by its state, so a farm under construction gets the
  // producers' marker as well.
  const bool producer = data->ProducesResources() || type == Type::FACTORY;
  Hud().GetIndicator<CoinCompleteIndicator>(producer ? "coin_complete" : "building_coin_complete")->SetData(data);
}

}  // namespace vosk
