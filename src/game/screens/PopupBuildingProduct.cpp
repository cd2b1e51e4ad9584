/*
 * Shows who works in a production building, what it yields and which timed batches it offers.
 * SetData stores the building, draws the workers and then fills the batch list, whose first entry
 * becomes the current choice. ProduceCharacter and RemoveProduceCharacter change the game's record
 * at once and redraw from it, while SelectCharacter and UnSelectCharacter change only the slots on
 * the screen. ClickProduce sends the filled slots and the chosen batch to BuildingManager and
 * closes the screen.
 */
#include "game/screens/PopupBuildingProduct.h"

#include <cmath>

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/ResourceListItem.h"
#include "game/rules/GameManager.h"
#include "game/screens/CharacterSelectList.h"
#include "game/screens/ProductTimeList.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"
#include "game/units/CharacterManager.h"

namespace vosk {

COMPONENT(PopupBuildingProduct, BuildingScreen) {
  SETTINGS(buildingImage, producingTimeText, workRemainTime, resourceItem, workObject, restObject, producingDisable,
           characterSelectList, characterSelectedList, productTimeList, productTimes, minTime, defaultTime, maxTime,
           maxBenefitRate, maxPenaltyRate);
  HANDLERS(ClickProduce);
}

void PopupBuildingProduct::SetData(std::shared_ptr<Building::Data> data) {
  const BuildingManager& buildings = BuildingManager::Instance();
  const int level = data->currentData->level;
  ShowBuilding(data, level);
  buildingImage->sprite = buildings.GetBuildingPopupSprite(data->modelData->type);
  UpdatePopup();
  characterSelectedList->SetEvent(Bind(this, &PopupBuildingProduct::RemoveProduceCharacter));
  characterSelectList->SetEvent(Bind(this, &PopupBuildingProduct::ProduceCharacter));
  resourceItem->SetData(data->modelData->productType, Util::GroupDigits(data->currentLevelData->productAmount));
  UpdateTimeList();
  AllowUpgrade(buildings.UpgradeAvailable(level));
}

void PopupBuildingProduct::UpdatePopup() {
  if (!buildingData) return;
  const CharacterManager& roster = CharacterManager::Instance();
  const List<int>& workers = buildingData->currentData->workCharacters;
  characterDatas = roster.GetBuildAvailableCharacters();
  selectedCharacterDatas.clear();
  for (const int id : workers) selectedCharacterDatas.push_back(roster.GetCharacterData(id));
  // Makes one entry for each place, with null for a free one: 2 workers and 3 places leave one
  // null at the end. Workers beyond the number of places would be cut from the list.
  selectedCharacterDatas.resize(buildingData->currentLevelData->productCharacter);
  ShowSlots();
  UpdateProduceCover();
  workObject->SetActive(!workers.empty());
  restObject->SetActive(workers.empty());
  countdown.Stop();
  countdown = Start(ShowRemainTime());
}

void PopupBuildingProduct::ClickProduce() {
  if (producingDisable->ActiveSelf())
    return PopupManager::Instance().MessageDialogue(TextManager::Get("select_character"));
  SharedList<CharacterData> workers = selectedCharacterDatas;
  // The nulls are removed from a copy, so the screen's own list keeps one entry for each place.
  std::erase(workers, nullptr);
  BuildingManager::Instance().StartProduce(*buildingData, workers, currentSelectTime);
  Close();
}

void PopupBuildingProduct::ProduceCharacter(std::shared_ptr<CharacterData> survivor) {
  GameManager::Instance().Produce(*buildingData, *survivor);
  UpdatePopup();
}

void PopupBuildingProduct::RemoveProduceCharacter(std::shared_ptr<CharacterData> survivor) {
  // An empty slot arrives as null, and a survivor whose unlockLevel is above zero is not taken off
  // the job.
  if (!survivor || survivor->unlockLevel > 0) return;
  GameManager::Instance().RemoveProduce(*buildingData, *survivor);
  UpdatePopup();
}

void PopupBuildingProduct::SelectCharacter(std::shared_ptr<CharacterData> survivor) {
  FillSlot(std::move(survivor), buildingData->currentLevelData->productCharacter);
  UpdateProduceCover();
}

void PopupBuildingProduct::UnSelectCharacter(std::shared_ptr<CharacterData> survivor) {
  if (!survivor || survivor->unlockLevel > 0) return;
  EmptySlot(std::move(survivor));
  UpdateProduceCover();
}

void PopupBuildingProduct::UpdateTimeList() {
  List<ProductTimeData> options;
  for (const int time : productTimes)
    options.push_back({buildingData->modelData->productType, CalculateProductAmount(time), time});
  productTimeList->UpdateList(options);
  productTimeList->SetEvent(Bind(this, &PopupBuildingProduct::SelectProductTime));
  productTimeList->Focus(0);
  // Matches the focus on entry 0 and gives ClickProduce a batch even if the player never picks
  // one. productTimes must therefore hold at least one time.
  SelectProductTime(options.front());
}

// With 55 units per 3600 seconds and the default settings, a batch of 600 seconds has one step of
// benefit: 9.17 times 1.5 is 13.75, so 13. One of 1800 seconds has none and gives 27. The level's
// productTime must not be zero.
int PopupBuildingProduct::CalculateProductAmount(int time) const {
  const Building::LevelData& level = *buildingData->currentLevelData;
  float rate = static_cast<float>(level.productAmount) / static_cast<float>(level.productTime);
  // Whole steps only: the batches in between go at the plain rate.
  if (time < defaultTime) {
    const int steps = (defaultTime - time) / (defaultTime - minTime);
    rate += rate * (maxBenefitRate * static_cast<float>(steps));
  } else if (time > defaultTime) {
    // With the defaults a step is 104400 seconds, so 108000 seconds lowers the rate by 0.3 and
    // 212400 seconds, two steps, by 0.6. maxTime must differ from defaultTime, or this divides by
    // zero.
    const int steps = (time - defaultTime) / (maxTime - defaultTime);
    rate -= rate * (maxPenaltyRate * static_cast<float>(steps));
  }
  return ClampToInt(std::floor(rate * static_cast<float>(time)));
}

void PopupBuildingProduct::SelectProductTime(const ProductTimeData& option) {
  currentSelectTime = option;
  producingTimeText->text = Util::GetTimeHourString(option.time);
}

void PopupBuildingProduct::UpdateProduceCover() {
  const auto& next = buildingData->nextLevelData;
  // The number needed comes from the next level's buildCharacter; at the last level one survivor
  // is enough. ClickProduce reads this cover to decide whether it may start.
  producingDisable->SetActive(FilledSlots() < (next ? next->buildCharacter : 1));
}

Routine PopupBuildingProduct::ShowRemainTime() {
  int remain = buildingData->obj->RemainTimeFullCharge();
  // The text is written before the first test, so a building with no time left still shows its
  // zero. The time is read again from the building every second instead of being counted down
  // here.
  do {
    workRemainTime->text = TextManager::Format("product_remain_time", Util::GetTimeHourString(remain));
    co_await Seconds(1);
    remain = buildingData->obj->RemainTimeFullCharge();
  } while (remain > 0);
}

}  // namespace vosk
