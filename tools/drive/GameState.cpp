/*
 * Adds to the driver's state what the game's managers know, from the current scene down to the
 * player's record. Small helpers build the lists and the focus point, and give an empty list or
 * null when their manager or the main camera is absent, so the keys are the same at any moment.
 * Positions are whole pixels from the top left, as taps take them.
 */
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/core/Enum.h"
#include "engine/graphics/Camera.h"
#include "game/battle/BattleManager.h"
#include "game/foundation/RecordJson.h"
#include "game/presentation/PopupManager.h"
#include "game/progression/FocusObject.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/units/HPObject.h"

namespace vosk {

namespace {

using Json = nlohmann::ordered_json;

Json Popups() {
  Json names = Json::array();
  if (!PopupManager::HasInstance()) return names;
  for (const Ref<Popup>& popup : PopupManager::Instance().CurrentPopups()) names.push_back(popup->Object().Name());
  return names;
}

// The area's y counts upwards, so its centre is flipped: on a screen 720 high, 500 becomes 220.
Json Focus() {
  if (!TutorialManager::HasInstance()) return nullptr;
  const std::optional<Rect> area = TutorialManager::Instance().focus->TargetArea();
  if (!area) return nullptr;
  return {RoundToInt(area->Center().x), RoundToInt(Engine::Get().ScreenSize().y - area->Center().y)};
}

// Units that are not alive are left out. Points need the main camera, so without one the list is
// empty.
Json Units(const Driver& driver) {
  Json units = Json::array();
  if (!Camera::Main()) return units;
  for (const Ref<HPObject>& unit : FindComponents<HPObject>()) {
    if (!unit->Alive()) continue;
    const Vec2 point = driver.PointOf(unit->GetCenterPosition());
    units.push_back({{"name", unit->Object().Name()},
                     {"side", EnumName(unit->side)},
                     {"hp", unit->currentHP},
                     {"x", RoundToInt(point.x)},
                     {"y", RoundToInt(point.y)}});
  }
  return units;
}

}  // namespace

void AddGameState(const Driver& driver, Json& state) {
  // Looking must not make a manager that is not there.
  const GameManager* game = GameManager::HasInstance() ? &GameManager::Instance() : nullptr;
  state["scene"] = EnumName(game ? game->CurrentScene() : GameManager::Scene::NONE);
  state["popups"] = Popups();
  state["tutorial"] = TutorialManager::HasInstance() && TutorialManager::Instance().isTutorial;
  state["battle"] = BattleManager::HasInstance() && BattleManager::Instance().isStartGame;
  state["focus"] = Focus();
  state["units"] = Units(driver);
  // Parsing the text again nests the record as JSON instead of one quoted string; it is null
  // without player data.
  state["record"] = game && game->playerData ? Json::parse(ToJson(*game->playerData)) : Json();
}

}  // namespace vosk
