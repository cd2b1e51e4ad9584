/*
 * Adds a coin item's amount, rounded down (2.7 counts as 2), to the game's coins, then notifies
 * the display; other items are ignored.
 */
#include "game/units/CharacterItem.h"

#include "engine/content/Describe.h"
#include "game/battle/FieldItem.h"
#include "game/presentation/GameUIManager.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(CharacterItem, Component) {}

void CharacterItem::GetItem(const ItemData& item) {
  if (item.type != ItemType::COIN) return;
  GameManager& game = GameManager::Instance();
  game.ChargeCoin(FloorToInt(item.amount));
  Hud().ChargeCoin();
}

}  // namespace vosk
