/*
 * Drives the marker that shows a building's icon with a remaining time or a worker count, and the
 * plain marker with its name and level. Both timed and untimed displays go through `Show`, which
 * swaps the icon for the completion object. A new display first stops the countdown of the
 * previous one, since the same marker is set again at every refresh.
 */
#include "game/town/BuildingIndicator.h"

#include "engine/content/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/Countdown.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"

namespace vosk {

using Building::State;
using Building::Type;

COMPONENT(BuildingIndicator, Indicator) {
  SETTINGS(remainText, stateImage, completeObj, button, buildingSprite, upgradingSprite, producingSprite,
           healingSprite);
}
COMPONENT(BuildingNameIndicator, Indicator) { SETTINGS(nameText); }

void BuildingIndicator::SetRemain(std::shared_ptr<Building::Data> data, int remain) {
  buildingData = std::move(data);
  stateImage->sprite = StateIcon();
  // The hours until the warehouse is full are nothing to wait for.
  const bool fillsWarehouse = buildingData->ProducesResources() && buildingData->currentData->state == State::PRODUCING;
  TutorialManager& tutorial = TutorialManager::Instance();
  if (tutorial.isTutorial && !fillsWarehouse) tutorial.StartWaitTime(remain);

  countdown.Stop();
  // Shown before the countdown starts, because that waits a second before its first update. With 0
  // or less the marker is complete at once and no routine runs.
  Show(Util::GetTimeDayString(std::max(remain, 0)), remain <= 0);
  if (remain > 0) countdown = Start(CountDown(remain));
}

// A build at level 1 takes the building icon, one at level 2 or above the upgrading icon. Where no
// case fits, the sprite already on the image stays.
const Sprite* BuildingIndicator::StateIcon() const {
  const Type type = buildingData->modelData->type;
  const State state = buildingData->currentData->state;
  if (state == State::PRODUCING) return type == Type::FACTORY ? buildingSprite : producingSprite;
  if (state == State::BUILDING) return buildingData->currentData->level > 1 ? upgradingSprite : buildingSprite;
  return state == State::COMPLETE && type == Type::HOSPITAL ? healingSprite : stateImage->sprite;
}

Routine BuildingIndicator::CountDown(int remainTime) {
  for (SecondTicker ticker; remainTime > 0;) {
    // From 3 this shows 2, 1 and 0, the last as complete.
    co_await ticker.Next();
    --remainTime;
    Show(Util::GetTimeDayString(remainTime), remainTime == 0);
  }
  // The hospital's refresh discharges those who are well.
  const bool healing =
      buildingData->modelData->type == Type::HOSPITAL && buildingData->currentData->state == State::COMPLETE;
  // `obj` is empty outside the town, so there may be nothing to refresh.
  if (healing && buildingData->obj) buildingData->obj->UpdateState();
}

void BuildingIndicator::SetProducing(std::shared_ptr<Building::Data> data) {
  buildingData = std::move(data);
  countdown.Stop();
  stateImage->sprite = producingSprite;
  const Resource::Type product = buildingData->modelData->productType;
  // A store filled exactly to its cap already counts as full, and the message then takes the place
  // of the worker count.
  if (GameManager::Instance().GetResource(product) >= BuildingManager::Instance().MaxResource(product)) {
    Show(TextManager::Get("not_enough_warehouse"), true);
  } else {
    Show(TextManager::Format("working", buildingData->currentData->workCharacters.Count()), false);
  }
}

void BuildingIndicator::Show(const std::string& text, bool complete) {
  remainText->text = text;
  stateImage->SetActive(!complete);
  completeObj->SetActive(complete);
}

void BuildingIndicator::SetClickEvent(Action action) {
  // Without the clearing, a marker that is used again would also run the action of its earlier
  // use.
  button->onClick.Clear();
  button->onClick.Add(this, std::move(action));
}

void BuildingNameIndicator::SetData(const std::string& name, int level) {
  nameText->text = Util::Format("{0} Lv.{1}", name, level);
}

}  // namespace vosk
