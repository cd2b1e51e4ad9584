/*
 * Stops the game while the popup is open and sets it moving again when it goes. Open notes in held
 * which kind of stop it made, and Release undoes that same kind. Close and OnDisable both lead
 * there, but the exchange leaves nothing for the second call to undo.
 */
#include "game/screens/PopupPause.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/explore/ExploreManager.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(PopupPause, Popup) {
  SETTINGS(stateText, warningText);
  HANDLERS(ClickTown);
}

void PopupPause::Open(Vec2 position) {
  Popup::Open(position);
  const GameManager& game = GameManager::Instance();
  if (game.CurrentScene() == GameManager::Scene::TOWN) {
    held = Held::BATTLE;
    stateText->text = TextManager::Format("current_battle_state", game.GetCurrentWave());
    warningText->text = TextManager::Get("pause_warning_wave");
    BattleManager::Instance().PauseGame();
  } else {
    held = Held::TRIP;
    // The time scale is global, so it stays at 0 until Release puts it back to 1.
    Time::SetScale(0);
    stateText->text = TextManager::Format("current_explore_state", game.GetCurrentExploreName());
    warningText->text = TextManager::Get("pause_warning");
  }
}

void PopupPause::Close() {
  Popup::Close();
  Release();
}

void PopupPause::Release() {
  const Held was = std::exchange(held, Held::NOTHING);
  if (was == Held::NOTHING) return;
  // If the battle manager has gone in the meantime, the time scale is set instead.
  if (was == Held::BATTLE && BattleManager::HasInstance()) {
    BattleManager::Instance().ResumeGame();
  } else {
    Time::SetScale(1);
  }
  if (GameManager::HasInstance()) Hud().isPauseReady = true;
}

void PopupPause::ClickTown() {
  // Closing first lifts the pause, so the way back to the town runs with the game moving.
  Close();
  GameUIManager& hud = Hud();
  hud.ReturnGetCoin();
  hud.ClickTown();
  if (ExploreManager::HasInstance()) ExploreManager::Instance().UpdateCurrentCharacters();
}

}  // namespace vosk
