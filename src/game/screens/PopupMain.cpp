/*
 * Closes itself and sets the camera's boundary to the town, or opens the shop without closing
 * itself first.
 */
#include "game/screens/PopupMain.h"

#include "engine/content/Describe.h"
#include "game/battle/BattleManager.h"
#include "game/presentation/PopupManager.h"

namespace vosk {

COMPONENT(PopupMain, Popup) { HANDLERS(GamePlay, ClickShop); }

void PopupMain::GamePlay() {
  Close();
  BattleManager::Instance().SetCameraBoundary(CameraBoundaryState::TOWN);
}

void PopupMain::ClickShop() { PopupManager::Instance().Open("shop"); }

}  // namespace vosk
