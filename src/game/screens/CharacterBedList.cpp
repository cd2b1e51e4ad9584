/*
 * Fills the hospital's rows and keeps their clocks running. A bed row shows one of three states,
 * locked, occupied or free, and an occupied one counts down and then asks the rules to update the
 * beds. The other two rows show a patient with the price of an instant heal, or with a countdown
 * that can advance the tutorial. Rows can be filled again, so those with a countdown stop the old
 * one before they start another.
 */
#include "game/screens/CharacterBedList.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/Countdown.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/BuildingScreen.h"
#include "game/town/BuildingManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {

COMPONENT(CharacterBedListItem, ListRow) {
  SETTINGS(lockObj, unlockLevel, bedImage, bedDefaultSprite, remainText, foodObj, foodText);
}
COMPONENT(CharacterBedList, ListBase) {}
COMPONENT(CharacterHospitalItem, ListRow) { SETTINGS(bedImage, coinText); }
COMPONENT(HealingCharacterListItem, CharacterListItem) { SETTINGS(healingRemainTime, remainTime); }

void CharacterBedListItem::SetData(const CharacterBedData& bed) {
  ListItem::SetData(bed);
  // Without this, the clock of the row's former patient would go on writing into the text and
  // would trigger a bed update of its own.
  countdown.Stop();
  const BuildingManager& buildings = BuildingManager::Instance();
  const auto& patient = bed.characterData;
  lockObj->SetActive(!bed.open);
  remainText->SetActive(bed.open);
  // The price appears only on an open bed that is free and costs something.
  foodObj->SetActive(bed.open && !patient && bed.food > 0);
  bedImage->sprite = patient ? CharacterManager::Instance().GetBedSprite(patient->id) : bedDefaultSprite;
  if (!bed.open) {
    unlockLevel->text = LevelLabel(buildings.GetBedSlotLevel(bed.idx));
  } else if (patient) {
    // A heal that is overdue gives a negative time, which is raised to 0. The routine is started
    // even then, since it is what reports the heal as due.
    countdown = Start(Heal(std::max(buildings.GetHealRemainTime(*patient, bed.startTime), 0)));
  } else {
    remainText->text = TextManager::Get("character_state_wait");
    foodText->text = std::to_string(bed.food);
  }
}

Routine CharacterBedListItem::Heal(int seconds) {
  co_await CountSecondsDown(seconds, Bind(this, [this](int left) { remainText->text = Util::GetTimeString(left); }));
  // The check refills the list, so it must not run while that is being filled.
  co_await EndOfFrame();
  GameManager::Instance().UpdateBedState();
}

void CharacterHospitalItem::SetData(const std::shared_ptr<CharacterData>& survivor) {
  ListItem::SetData(survivor);
  const BuildingManager& buildings = BuildingManager::Instance();
  bedImage->sprite = CharacterManager::Instance().GetBedSprite(survivor->id);
  const int coins = buildings.GetCoinCompleteCost(buildings.GetHealRemainTime(*survivor, Util::CurrentTime()));
  // A cost of zero or less is shown as free, not as a number.
  coinText->text = coins > 0 ? Util::GroupDigits(coins) : TextManager::Get("free");
}

// The caller sets `remainTime` beforehand, as it is read here and not derived from the survivor. A
// null survivor leaves the card without a clock.
void HealingCharacterListItem::SetData(const std::shared_ptr<CharacterData>& survivor) {
  CharacterListItem::SetData(survivor);
  countdown.Stop();
  healingRemainTime->SetActive(survivor != nullptr);
  if (!survivor) return;
  // A time that is already up shows as complete at once. No countdown starts, so the tutorial is
  // not moved on from here.
  if (remainTime <= 0) return ShowRemainTime(0);
  countdown = Start(CountSecondsDown(remainTime, Bind(this, &HealingCharacterListItem::ShowRemainTime), [] {
    if (TutorialManager::Instance().isTutorial) TutorialManager::Instance().Next();
  }));
}

void HealingCharacterListItem::ShowRemainTime(int seconds) {
  // Writes the time back to the field, so filling the card again continues from the last value
  // shown and not from the first one.
  remainTime = seconds;
  healingRemainTime->text = seconds > 0 ? Util::GetTimeHourString(seconds) : TextManager::Get("complete");
}

}  // namespace vosk
