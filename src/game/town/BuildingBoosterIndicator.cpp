/*
 * Shows a live countdown and a list of boosters for one building's current work. A tap on a row or
 * on its max button ends in `Spend`, which asks the game manager to use the boosters, moves the
 * shared `finishTime` and starts the countdown afresh. The countdown refills the list on each tick
 * and closes the panel when it runs out.
 */
#include "game/town/BuildingBoosterIndicator.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/foundation/Util.h"
#include "game/presentation/Countdown.h"
#include "game/rules/GameManager.h"
#include "game/services/FBANManager.h"
#include "game/town/BuildingManager.h"

namespace vosk {

COMPONENT(BuildingBoosterList, ListBase) {}
COMPONENT(BuildingBoosterItem, ListRow) {
  SETTINGS(timeText, amountText, maxButtonObj, maxAmountText);
  HANDLERS(ClickMax);
}
COMPONENT(BuildingBoosterIndicator, Indicator) {
  SETTINGS(remainTimeText, list, listRT, borderRT, listDefaultHeight, borderDefaultHeight);
}

void BuildingBoosterItem::SetData(const BuildingBoosterData& newData) {
  ListItem::SetData(newData);
  timeText->text = Util::GetTimeAmount(data.time);
  amountText->text = std::to_string(data.amount);
  maxButtonObj->SetActive(data.maxAmount > 0);
  maxAmountText->text = std::to_string(data.maxAmount);
}

void BuildingBoosterItem::ClickMax() { GetComponentInParent<BuildingBoosterIndicator>()->ClickBoostingItemMax(data); }

void BuildingBoosterIndicator::SetData(std::shared_ptr<Building::Data> data) {
  buildingData = std::move(data);
  currentClickTime = 0;
  list->SetEvent(Bind(this, &BuildingBoosterIndicator::ClickBoostingItem));
  UpdateData();
}

void BuildingBoosterIndicator::Spend(int time, int amount, int offerMaxOf) {
  // A refusal leaves the finish time, the offer and the countdown as they were.
  if (!GameManager::Instance().UseBuildingBooster(time, amount)) return;
  buildingData->currentData->finishTime -= TimeStamp{time} * amount;
  currentClickTime = offerMaxOf;
  UpdateData();
  FBANManager::Instance().BuildingBooster(time, amount);
}

void BuildingBoosterIndicator::UpdateData() {
  // The countdown works from its own copy of the seconds, so a changed finish time needs a new
  // one. The old one must stop first, or both would write to the same text.
  StopAllRoutines();
  Start(CountDown(buildingData->RemainTime()));
  SetBorderSize();
}

Routine BuildingBoosterIndicator::CountDown(int remain) {
  for (SecondTicker ticker; remain > 0; --remain) {
    remainTimeText->text = Util::GetTimeDayString(remain);
    UpdateList(remain);
    co_await ticker.Next();
  }
  Close();
}

void BuildingBoosterIndicator::UpdateList(int remain) {
  List<BuildingBoosterData> rows = GameManager::Instance().GetBuildingBoosterList();
  for (BuildingBoosterData& row : rows) {
    // With 1000 seconds left and five boosters of 300 seconds, the offer is min(5, 3) = 3. The
    // test for a click time above 0 also keeps a row with time 0 out of the division.
    if (currentClickTime > 0 && row.time == currentClickTime) row.maxAmount = std::min(row.amount, remain / row.time);
  }
  std::ranges::sort(rows, {}, &BuildingBoosterData::time);
  list->UpdateList(rows);
}

void BuildingBoosterIndicator::SetBorderSize() {
  Ui::Get().Layout();
  // A list 500 high with defaults of 300 and 340 gives a frame of 540, and a panel height of 1080.
  const Vec2 frame{borderRT->Size().x, listRT->Size().y - listDefaultHeight + borderDefaultHeight};
  borderRT->SetSize(frame);
  size = {frame.x, 2 * frame.y};
}

void BuildingBoosterIndicator::Close() {
  Indicator::Close();
  // The markers at the buildings count from the value they were given, so a refresh hands them the
  // shortened time.
  if (GameManager::Instance().CurrentScene() == GameManager::Scene::TOWN) BuildingManager::Instance().UpdateBuildings();
}

}  // namespace vosk
