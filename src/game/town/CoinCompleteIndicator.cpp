/*
 * Runs two countdowns side by side, one for the work that remains and one for the wait until the
 * next video. Both forms of SetData end in Open, which restarts the pair; a null building means
 * that patients are being healed. Paying, watching a video or reaching zero leads to Close, which
 * refreshes the buildings if the town is the current scene. The derived marker adds the building's
 * name, picture and button and writes the time in another format.
 */
#include "game/town/CoinCompleteIndicator.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/Countdown.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/PopupBuildingProduct.h"
#include "game/services/AdvertiseManager.h"
#include "game/town/BuildingBoosterIndicator.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"

namespace vosk {

COMPONENT(CoinCompleteIndicator, Indicator) {
  SETTINGS(remainTimeText, coinCompleteCostText, adViewText);
  HANDLERS(ClickCoinComplete, FastShowRewardVideo, ClickBoosting);
}
COMPONENT(BuildingCoinCompleteIndicator, CoinCompleteIndicator) {
  SETTINGS(buildingText, buildingImage);
  HANDLERS(ClickBuilding);
}

void CoinCompleteIndicator::SetData(std::shared_ptr<Building::Data> data) {
  buildingData = std::move(data);
  SetTarget(&buildingData->obj->Object(), Camera::Main());
  Open(buildingData->RemainTime());
}

void CoinCompleteIndicator::SetData(int remain) {
  buildingData = nullptr;
  Open(remain);
}

void CoinCompleteIndicator::Open(int remain) {
  SetActive(true);
  // A marker that is given new data while open would otherwise have two countdowns writing the
  // same texts.
  StopAllRoutines();
  // Set before CoolDownVideo starts, since that routine counts this field down.
  remainAdTime = GameManager::Instance().GetBuildingRewardRemainTime();
  Start(CoolDownVideo());
  Start(CountDown(remain));
}

Routine CoinCompleteIndicator::CountDown(int remain) {
  // The price is worked out again each second from the time left. With zero or less at the start
  // the loop is skipped and the marker closes at once.
  for (SecondTicker ticker; remain > 0; --remain) {
    const int price = BuildingManager::Instance().GetCoinCompleteCost(remain);
    remainTimeText->text = TimeText(remain);
    coinCompleteCostText->text = price > 0 ? Util::GroupDigits(price) : TextManager::Get("free");
    co_await ticker.Next();
  }
  Close();
}

Routine CoinCompleteIndicator::CoolDownVideo() {
  // Counts in the field and not in a local, because FastShowRewardVideo and UpdateTexts read it to
  // tell whether a video may be shown yet.
  for (SecondTicker ticker; remainAdTime > 0; --remainAdTime) {
    adViewText->text = "-" + Util::GetTimeString(remainAdTime);
    co_await ticker.Next();
  }
  adViewText->text = TextManager::Get("view_advertise");
}

void CoinCompleteIndicator::UpdateTexts() {
  // The countdowns write theirs every second.
  if (remainAdTime <= 0) adViewText->text = TextManager::Get("view_advertise");
}

std::string CoinCompleteIndicator::TimeText(int seconds) const { return Util::GetTimeDayString(seconds); }

void CoinCompleteIndicator::ClickCoinComplete() {
  if (const auto building = buildingData) {
    // If the building is not completed, the marker stays open and goes on counting.
    if (BuildingManager::Instance().CoinComplete(*building)) Close();
  } else {
    GameManager::Instance().CompleteHeal();
    Close();
  }
  PopupManager::Instance().UpdateAllPopup();
}

void CoinCompleteIndicator::FastShowRewardVideo() {
  if (!buildingData || remainAdTime > 0) return;
  // The callback keeps the building that was tapped, so the reward goes to it even if the marker
  // shows another one by then.
  AdvertiseManager::Instance().ShowRewardVideo(Bind(this, [this, building = buildingData](bool watched) {
    if (!watched) return;
    GameManager::Instance().SetBuildingAdReawrdTime();
    BuildingManager::Instance().FastProcessing(*building);
    // The countdown may have closed the marker during the video.
    if (IsActive() && buildingData == building) Close();
  }));
}

// Leaves through the base Close, because this class's own would run UpdateBuildings straight away.
void CoinCompleteIndicator::ClickBoosting() {
  if (!buildingData) return;
  const auto panel = Hud().GetIndicator<BuildingBoosterIndicator>("building_booster");
  panel->SetTarget(&buildingData->obj->Object(), Camera::Main());
  panel->SetData(buildingData);
  // The building's own markers stay away until the panel closes.
  Indicator::Close();
}

void CoinCompleteIndicator::Close() {
  Indicator::Close();
  if (GameManager::Instance().CurrentScene() == GameManager::Scene::TOWN) BuildingManager::Instance().UpdateBuildings();
}

void BuildingCoinCompleteIndicator::SetData(std::shared_ptr<Building::Data> data) {
  const BuildingManager& buildings = BuildingManager::Instance();
  buildingText->text = buildings.GetIndicatorName(data->modelData->type);
  buildingImage->sprite = buildings.indicatorSprite.ValueOr(data->modelData->type);
  // Has to come last: the move gives up the pointer that the lines above read.
  CoinCompleteIndicator::SetData(std::move(data));
}

void BuildingCoinCompleteIndicator::UpdateTexts() {
  CoinCompleteIndicator::UpdateTexts();
  if (buildingData) buildingText->text = BuildingManager::Instance().GetIndicatorName(buildingData->modelData->type);
}

std::string BuildingCoinCompleteIndicator::TimeText(int seconds) const { return Util::GetTimeHourString(seconds); }

void BuildingCoinCompleteIndicator::ClickBuilding() {
  const auto building = buildingData;
  if (!building) return;
  Close();
  if (!building->ProducesResources()) return building->obj->OpenPopup();
  // During the tutorial the sawmill's button does no more than close the marker.
  if (building->modelData->type == Building::Type::SAWMILL && TutorialManager::Instance().isTutorial) return;
  PopupManager::Instance().Open<PopupBuildingProduct>("building_product")->SetData(building);
}

}  // namespace vosk
