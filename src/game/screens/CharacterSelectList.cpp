/*
 * Draws a survivor's row in one of three looks: nothing for a null record, a lock with its level
 * for a place not yet open, or the survivor with level and health.
 */
#include "game/screens/CharacterSelectList.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameData.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/units/CharacterData.h"
#include "game/units/CharacterManager.h"

namespace vosk {

COMPONENT(CharacterListItem, ListRow) {
  SETTINGS(ani, levelFrameObj, levelText, nameText, hpGauge, noneObj, characterObj, lockObj, lockLevelText);
}
COMPONENT(CharacterSelectList, ListBase) {}

void CharacterListItem::SetData(const std::shared_ptr<CharacterData>& unit) {
  ListItem::SetData(unit);
  // An unlockLevel above 0 marks a place, not a survivor: at 5 the row shows noneObj, the lock and
  // "Lv.5", and the code below is not reached.
  const bool isLockedPlace = unit && unit->unlockLevel > 0;
  const bool isShown = unit && !isLockedPlace;
  const CharacterCurrentData* saved = isShown ? unit->currentData.get() : nullptr;
  if (noneObj) noneObj->SetActive(!isShown);
  if (characterObj) characterObj->SetActive(isShown);
  if (lockObj) lockObj->SetActive(isLockedPlace || (saved && saved->level == 0));
  if (lockLevelText) lockLevelText->text = isLockedPlace ? fmt::format("Lv.{}", unit->unlockLevel) : "";
  if (!isShown) return;

  if (ani) ani->Show(CharacterManager::Instance().GetAnimationSprites(unit->id));
  if (levelFrameObj) levelFrameObj->SetActive(true);
  if (nameText) nameText->text = TextManager::Get(unit->modelData->name);
  if (levelText) levelText->text = fmt::format("Lv.{}", saved ? saved->level : 1);
  if (hpGauge) {
    // The maximum is at least 1, so nothing is divided by zero; 30 of 120 gives 0.25. Without a
    // saved record the bar is full.
    hpGauge->fillAmount = saved ? Clamp01(static_cast<float>(saved->currentHp) / std::max(unit->statData.hp, 1)) : 1;
  }
}

}  // namespace vosk
