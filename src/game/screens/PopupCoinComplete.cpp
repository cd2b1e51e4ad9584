/*
 * The coin button passes the id of the survivor given to SetData to CharacterManager, or does
 * nothing if there is none; either button then closes the popup.
 */
#include "game/screens/PopupCoinComplete.h"

#include "engine/content/Describe.h"
#include "game/services/AdvertiseManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {

COMPONENT(PopupCoinComplete, Popup) { HANDLERS(ClickCoinComplete, FastShowRewardVideo); }

void PopupCoinComplete::ClickCoinComplete() {
  if (data) CharacterManager::Instance().CoinCompleteHeal(data->id);
  Close();
}

void PopupCoinComplete::FastShowRewardVideo() {
  AdvertiseManager::Instance().ShowRewardVideo([](bool) {});
  Close();
}

}  // namespace vosk
