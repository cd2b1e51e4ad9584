/*
 * Adds money to a running total and rewrites the optional label, but ignores the call unless a
 * battle manager exists and its game has started.
 */
#include "game/town/TownBreadManager.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/foundation/Util.h"

namespace vosk {

COMPONENT(TownBreadManager, Component) { SETTINGS(currentMoney, label); }

void TownBreadManager::ChargeMoney(int money) {
  if (!BattleManager::HasInstance() || !BattleManager::Instance().isStartGame) return;
  currentMoney = Util::SaturatingAdd(currentMoney, money);
  if (label) label->text = Util::GroupDigits(currentMoney);
}

}  // namespace vosk
