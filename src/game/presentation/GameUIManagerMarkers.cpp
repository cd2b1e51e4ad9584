/*
 * Lends markers from a pool and flies resources and coins across the HUD. Markers in use are
 * listed in currentIndicators until they are put back. Credits that wait for a flight to land are
 * held in pendingCredits, through Promise, so a scene change or a refund can pay them early with
 * CreditFlights and the landing then pays nothing.
 */
#include "engine/graphics/Camera.h"
#include "game/foundation/Util.h"
#include "game/presentation/FlightIndicator.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/ResourceListItem.h"
#include "game/presentation/SoundManager.h"
#include "game/rules/GameManager.h"
#include "game/town/TownManager.h"

namespace vosk {

namespace {

constexpr float kCoinVolume = 0.7f;

}  // namespace

Ref<Indicator> GameUIManager::GetIndicator(const std::string& path) {
  return currentIndicators.emplace_back(indicatorPooler.Get(path, indicatorParent));
}

void GameUIManager::PutIndicator(Indicator* indicator) {
  currentIndicators.Remove(indicator);
  indicatorPooler.Put(indicator);
}

void GameUIManager::ResetCurrentIndicators() {
  // First, since a credit refreshes the buildings, which may take markers.
  CreditFlights();
  const bool inTown = GameManager::Instance().CurrentScene() == GameManager::Scene::TOWN && TownManager::HasInstance();
  if (inTown && !TownManager::Instance().isBattle) TownManager::Instance().CloseBuildingIndicator();
  // The list is emptied before the loop, so a marker that closes or opens meanwhile cannot disturb
  // the iteration. Markers go straight to the pool here, without their virtual Close.
  for (const Ref<Indicator>& indicator : std::exchange(currentIndicators, {})) {
    if (!indicator) continue;
    indicator->SetActive(false);
    indicatorPooler.Put(indicator);
  }
}

void GameUIManager::UpdateIndicatorTexts() {
  // A copy, since a marker may close as it is redrawn.
  for (const Ref<Indicator>& indicator : List<Ref<Indicator>>(currentIndicators)) {
    if (indicator && indicator->IsActive()) indicator->UpdateTexts();
  }
}

// Only draws the flight from the resource's slot to the target; nothing is deducted here.
void GameUIManager::UseResource(Resource::Type type, int use, SceneObject* target, Camera* targetCamera) {
  const Ref<ResourceListItem> slot = SlotOf(type);
  if (!slot) return;
  GetIndicator<ResourceUseIndicator>("resource_use")
      ->SetData(type, use, &slot->Object(), target, PopupManager::Instance().popupCamera, targetCamera);
}

void GameUIManager::ChargeResource(Resource::Type type, int charge, SceneObject* from, Camera* fromCamera) {
  const Ref<ResourceListItem> slot = SlotOf(type);
  if (!slot) return;
  Util::Debug("ChargeResource  ", type, "//", charge, "//", Ref(from)->Name(), "//",
              fromCamera ? fromCamera->Object().Name() : "");
  // Raised at take-off and lowered inside the credit, which Promise runs at most once, so each
  // flight is counted down no more than once.
  ++chargingResources;
  const Action arrive = Promise([this, type, charge] {
    GameManager& game = GameManager::Instance();
    type == Resource::Type::MECHANIC ? game.ChargeObstacle() : game.ChargeResource(type, charge);
    --chargingResources;
  });
  GetIndicator<ResourceUseIndicator>("resource_use")
      ->SetData(type, charge, from, &slot->Object(), fromCamera, PopupManager::Instance().popupCamera, arrive);
}

void GameUIManager::ChargeCoin(SceneObject* from, bool creditedAhead) {
  ChargeCoin();
  // With creditedAhead the action stays empty, and landing only plays the sound.
  const Action credit = creditedAhead ? Action() : Promise([] { GameManager::Instance().ChargeCoin(1); });
  GetIndicator<ChargeCoinIndicator>("coin_charge")
      ->SetData(from, coinChargeTargetTransform, Camera::Main(), PopupManager::Instance().popupCamera, [credit] {
        if (credit) credit();
        SoundManager::Instance().PlayEffect(nullptr, "coin", kCoinVolume);
      });
}

// The shared pointer identifies this one credit. Whoever takes it off the list first pays it: if
// CreditFlights has run, the landing's Remove finds nothing and skips the credit.
Action GameUIManager::Promise(Action credit) {
  return [this, pending = pendingCredits.emplace_back(std::make_shared<Action>(std::move(credit)))] {
    if (pendingCredits.Remove(pending)) (*pending)();
  };
}

void GameUIManager::CreditFlights() {
  for (const auto& credit : std::exchange(pendingCredits, {})) (*credit)();
}

}  // namespace vosk
