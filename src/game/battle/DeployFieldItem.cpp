/*
 * Shows one cell of the defence line and keeps its unit in step with the cell's record. SetData
 * draws the cell and starts PlaceUnit, which takes a mechanic from ObstacleManager's pool or
 * borrows a survivor from TownManager. A tap on an empty cell opens the picker; on a filled one it
 * sends the unit off, clears the record and passes it to DeployManager. The unit may be missing
 * even when the record names one, so most methods test currentCharacter first.
 */
#include "game/battle/DeployFieldItem.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Camera.h"
#include "game/battle/DeployIndicator.h"
#include "game/battle/DeployManager.h"
#include "game/battle/ObstacleManager.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/rules/GameManager.h"
#include "game/town/BuildingManager.h"
#include "game/town/TownManager.h"
#include "game/units/Character.h"
#include "game/units/CharacterManager.h"
#include "game/units/CharacterPatrol.h"

namespace vosk {

COMPONENT(DeployFieldItem, ListRow) { SETTINGS(normalObj, unfocusObj, objectOffset); }
COMPONENT(DeployFieldList, ListBase) {}

bool DeployFieldItem::IsLocked() const {
  const GameManager& game = GameManager::Instance();
  // Columns count from 0: with 4 lines bought, columns 0 to 3 are open and 4 is locked.
  return !game.IsCheat(Cheat::Type::TEST_BATTLE) && data->column >= game.GetCurrentDeployLineCount();
}

void DeployFieldItem::SetData(const std::shared_ptr<DeployData>& cell) {
  ListItem::SetData(cell);
  // The base call may leave the row inactive, and then there is no cell to draw.
  if (!IsActive()) return;

  const Vec2 place{static_cast<float>(cell->column), static_cast<float>(cell->row)};
  Object().SetLocalPosition(place * DeployManager::Instance().cellStep);
  Object().SetName(cell->id);
  const bool locked = IsLocked();
  normalObj->SetActive(!locked);
  unfocusObj->SetActive(locked);
  // One marker for a whole locked column, at its first row.
  if (locked && cell->row == 0) ShowLockedMarker();
  Start(PlaceUnit());
}

void DeployFieldItem::ShowLockedMarker() {
  // The kept marker may have been hidden or given to another target since, so it is used again
  // only while it is active and still points at this cell.
  const bool stillShown = lockedMarker && lockedMarker->IsActive() && lockedMarker->Target() == &Object();
  if (!stillShown) lockedMarker = Hud().GetIndicator<BuyDeployLineIndicator>("buy_deploy_line");
  lockedMarker->SetTarget(&Object(), Camera::Main());
  lockedMarker->ShowNeededLevel();
}

Routine DeployFieldItem::PlaceUnit() {
  co_await EndOfFrame();
  // Must come before currentCharacter is cleared, or the old mechanic would never get back to its
  // pool.
  HideObstacle();
  currentCharacter = nullptr;
  if (data->type == DeployType::MECHANIC) PlaceMechanic();
  if (data->type == DeployType::CHARACTER) PlaceSurvivor();
}

void DeployFieldItem::PlaceMechanic() {
  ObstacleManager& obstacles = ObstacleManager::Instance();
  const ObstacleManager::Item item = obstacles.GetCurrentData(data->deployId);
  const ObstacleManager::Model model = item ? obstacles.GetModelData(item->modelId) : nullptr;
  // An item or model that cannot be found leaves the cell without a unit, though its record stays.
  if (!model) return;

  currentCharacter = obstacles.GetObstacle(model->path);
  currentCharacter->SetPosition(UnitPosition());
  obstacles.SetUpObstacle(*currentCharacter, item);
  currentCharacter->BattleMode(false);
}

void DeployFieldItem::PlaceSurvivor() {
  currentCharacter = TownManager::Instance().GetCharacter(data->deployId);
  if (!currentCharacter) return;

  PostSurvivor();
  currentCharacter->SetCharacterData(CharacterManager::Instance().GetCharacterData(data->deployId));
  currentCharacter->Init();
  currentCharacter->BattleMode(false);
  currentCharacter->ShowHP(true);
  currentCharacter->isBattle = true;
}

// The patrol is stopped before the move, so that it does not walk the survivor off again, and its
// area is then set around the cell.
void DeployFieldItem::PostSurvivor() {
  CharacterPatrol& patrol = *currentCharacter->Patrol();
  patrol.StopPatrol();
  currentCharacter->SetPosition(UnitPosition());
  patrol.SetPatrolArea(UnitPosition());
}

void DeployFieldItem::ClickItem() {
  if (IsLocked()) {
    BuyDeployLineIndicator::ExplainLockedLine();
    return;
  }
  ListItem::ClickItem();

  if (data->type == DeployType::NONE) {
    OpenPicker();
    return;
  }
  if (data->type == DeployType::CHARACTER) {
    TownManager::Instance().PatrolCharacter(data->deployId);
    if (currentCharacter) currentCharacter->ShowHP(false);
  } else if (currentCharacter) {
    // The field is emptied as the unit is handed over, so HideObstacle, called from RemoveObstacle
    // below, does not put the same unit away twice.
    ObstacleManager::Instance().RemoveDeploy(*std::exchange(currentCharacter, nullptr));
  }
  RemoveObstacle();
}

void DeployFieldItem::OpenPicker() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<Indicator> picker = Hud().GetIndicator("deploy_indicator");
  // On the side of the cell that has room for it, and in the middle of the screen like the rest of the line's controls.
  picker->offset.y = std::copysign(picker->offset.y, camera->Position().y - Position().y);
  // Cancels the cell's own place across the screen: a cell at 120 on the canvas gets an offset of
  // -120.
  picker->offset.x = -GameManager::Instance().ScreenToCanvas(camera->WorldToScreen(Position())).x;
  picker->SetTarget(&Object(), camera);
  DeployManager::Instance().SetCurrentFieldItem(this);
}

void DeployFieldItem::RemoveObstacle() {
  HideObstacle();
  currentCharacter = nullptr;
  // The type is changed before the call, so DeployManager receives the cell already empty.
  data->type = DeployType::NONE;
  DeployManager::Instance().ClickDeployItem(data);
}

void DeployFieldItem::HideObstacle() {
  // Obstacle data marks a pooled mechanic. A survivor has none, and is left in place because the
  // town owns it.
  if (!currentCharacter || !currentCharacter->GetObstacleData()) return;
  ObstacleManager::Instance().PutObstacle(*std::exchange(currentCharacter, nullptr));
}

void DeployFieldItem::ResetPosition() {
  if (!currentCharacter || data->type != DeployType::CHARACTER) return;
  PostSurvivor();
  currentCharacter->Patrol()->StartPatrol();
}

void DeployFieldItem::BattleMode(bool on) {
  if (currentCharacter) currentCharacter->BattleMode(on);
}

// The cell's type decides which manager takes the record: survivors and mechanics are kept apart.
void DeployFieldItem::UpdateCharacter() {
  if (!currentCharacter) return;
  const std::shared_ptr<CharacterData>& unit = currentCharacter->GetData();
  if (data->type == DeployType::CHARACTER) CharacterManager::Instance().UpdateData(unit);
  if (data->type == DeployType::MECHANIC) ObstacleManager::Instance().UpdateData(*unit);
}

void DeployFieldItem::Repair() {
  if (!currentCharacter) return;
  currentCharacter->SetPosition(UnitPosition());
  currentCharacter->GetHPObj()->ChargeFull();
  currentCharacter->BattleMode(false);
  currentCharacter->isBattle = true;
  // After the charge, so the record gets the full hit points.
  UpdateCharacter();
}

}  // namespace vosk
