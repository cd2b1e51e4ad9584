/*
 * Draws the row of a mechanic model and decides whether the factory's level opens it. A click
 * normally takes the list's own path, but a cheat turns it into a charge.
 */
#include "game/screens/MechanicObjectList.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"
#include "game/battle/ObstacleManager.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/rules/GameManager.h"
#include "game/screens/BuildingScreen.h"
#include "game/town/BuildingManager.h"

namespace vosk {

COMPONENT(MechanicObjectListItem, ListRow) { SETTINGS(ani, lockObj, unlockLevelText, levelText, nameText); }
COMPONENT(MechanicObjectList, ListBase) {}

void MechanicObjectListItem::SetData(const std::shared_ptr<ObstacleModelData>& model) {
  ListItem::SetData(model);
  ani->Show(ObstacleManager::Instance().GetAnimationSprites(model->path));
  if (lockObj) {
    lockObj->SetActive(IsLockedInFactory(*model));
    unlockLevelText->text = LevelLabel(model->unlockLevel);
  }
  levelText->text = LevelLabel(model->level);
  nameText->text = TextManager::Get(model->name);
}

void MechanicObjectListItem::ClickItem() {
  GameManager& game = GameManager::Instance();
  // Under the cheat the row is not selected: the item with this id is charged, and the current
  // popup redraws to show it.
  if (!game.IsCheat(Cheat::Type::ALL_MECHANIC_CHARGE)) return ListItem::ClickItem();
  game.ChargeObstacle(data->id);
  PopupManager::Instance().UpdateCurrentPopup();
}

bool IsLockedInFactory(const ObstacleModelData& model) {
  // A factory at level 3 opens a model with unlockLevel 3 and keeps one with 4 locked.
  return BuildingManager::Instance().GetData(Building::Type::FACTORY)->currentData->level < model.unlockLevel;
}

}  // namespace vosk
