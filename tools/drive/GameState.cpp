#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/graphics/Camera.h"
#include "game/battle/BattleManager.h"
#include "game/foundation/SaveFormat.h"
#include "game/presentation/PopupManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/units/Character.h"
#include "game/units/HPObject.h"

namespace vosk {

}  // namespace vosk
