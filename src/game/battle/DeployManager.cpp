/*
 * Keeps the grid of the defence line in step with the saved deck. SetBattleDeployFieldItem makes
 * the cells from the deck and indexes their views by key in currentDeployFieldItems; it has to run
 * before the counts, the unit lists and the battle calls, which walk that index and find nothing
 * in an empty one. Edits go through Store, which writes the deck first and then refreshes the
 * view, if there is one. Placing a unit asks the deck whether the cell is free, since a view can
 * lag behind it.
 */
#include "game/battle/DeployManager.h"

#include "engine/content/Describe.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeployFieldItem.h"
#include "game/battle/ObstacleManager.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/units/Character.h"
#include "game/units/CharacterManager.h"

namespace vosk {

COMPONENT(DeployManager, Component) {
  SETTINGS(deployFieldList, rowCount, columnMaxCount, battleNeedSurvivor, cellStep);
}

namespace {

// Row first, then column: row 2, column 3 gives "2_3". The deck, the view index and the deploy
// field of a unit share this key, so a new format would no longer match saved cells.
std::string CellKey(int row, int column) { return Util::Format("{0}_{1}", row, column); }

// Looks at the hit points in the record, which UpdateCharacterDatas writes. A cell whose unit does
// not exist counts as not down.
bool IsDown(const DeployFieldItem& cell) {
  const Ref<Character>& unit = cell.GetCurrentCharacter();
  return cell.GetData()->type != DeployType::NONE && unit && unit->GetData()->currentData->currentHp == 0;
}

bool HoldsSurvivor(const DeployFieldItem& cell) { return cell.GetData()->type == DeployType::CHARACTER; }

}  // namespace

void DeployManager::SetBattleDeployFieldItem() {
  GameManager& game = GameManager::Instance();
  columnCount = game.GetCurrentDeployLineCount();
  // One locked column is shown past the unlocked ones, up to the maximum: with 4 of 8 unlocked, 5
  // columns of 7 rows give 35 cells, and with all 8 unlocked it stays at 8. The test cheat shows
  // every column, but columnCount keeps the unlocked number, which GetEmptyDeployNum relies on.
  const int shown = game.IsCheat(Cheat::Type::TEST_BATTLE) ? columnMaxCount : std::min(columnCount + 1, columnMaxCount);

  List<Cell> cells;
  for (int row = 0; row < rowCount; ++row) {
    for (int column = 0; column < shown; ++column) cells.push_back(game.GetBattleDeploy(CellKey(row, column)));
  }
  deployFieldList->SetActive(true);
  deployFieldList->UpdateList(cells);

  // Cleared first, so that keys from an earlier grid do not stay in the index.
  currentDeployFieldItems.clear();
  for (const auto& view : deployFieldList->GetList()) {
    currentDeployFieldItems[view->GetData()->id] = view.As<DeployFieldItem>();
  }
  UnFocusField();
}

void DeployManager::CompleteDeploy() {
  deployFieldList->SetActive(false);
  for (const auto& [key, cell] : currentDeployFieldItems) {
    if (!BattleManager::Instance().isStartGame) cell->HideObstacle();
    cell->ResetPosition();
  }
}

bool DeployManager::IsShown() const { return deployFieldList->Object().ActiveSelf(); }

void DeployManager::UnFocusField() { deployFieldList->Focus(nullptr); }

// The player's own edits of the line are saved as they are made, so that a kill finds the line as it was left.
void DeployManager::ClickDeployItem(Cell data) {
  // The type is read before the move below, which leaves data empty.
  if (data->type == DeployType::NONE) UnFocusField();
  Store(std::move(data));
  GameManager::Instance().SaveGame();
}

// The picker's lists may be older than the record: a copy from the cloud can take its place while they show. So a
// choice counts only if the cell is still empty, and the one chosen is still free and on no other cell.
void DeployManager::ClickDeployItem(CharacterData& picked) {
  // The list is fetched anew and searched by id, and the record found there is the one changed,
  // not picked.
  const CharacterManager::Survivors free = CharacterManager::Instance().GetDeployAvailableCharacter();
  const auto survivor = std::ranges::find(free, picked.id, &CharacterData::id);
  if (survivor == free.end() || !IsPickedCellEmpty()) return;
  (*survivor)->currentData->deploy = currentFieldItem->GetData()->id;
  Fill((*survivor)->currentData->deploy, DeployType::CHARACTER, picked.id);
  GameManager::Instance().SaveGame();
}

void DeployManager::ClickDeployItem(ObstacleCurrentData& picked) {
  const ObstacleManager::Item item = ObstacleManager::Instance().GetCurrentData(picked.id);
  // Comparing addresses rejects both a missing item and another record with the same id. It comes
  // first because item may be null and the tests after it dereference it.
  if (item.get() != &picked || item->currentHp < 1 ||
      GameManager::Instance().IsDeployed(DeployType::MECHANIC, item->id) || !IsPickedCellEmpty()) {
    return;
  }
  item->deploy = currentFieldItem->GetData()->id;
  Fill(item->deploy, DeployType::MECHANIC, item->id);
  GameManager::Instance().SaveGame();
}

bool DeployManager::IsPickedCellEmpty() const {
  return currentFieldItem &&
         GameManager::Instance().GetBattleDeploy(currentFieldItem->GetData()->id)->type == DeployType::NONE;
}

void DeployManager::CharacterReplace(const CharacterData& survivor) {
  // An empty key means that there is no cell to go back to. Unlike the ClickDeployItem methods,
  // this one leaves saving to its caller.
  const std::string& key = survivor.currentData->deploy;
  GameManager& game = GameManager::Instance();
  if (key.empty() || game.IsDeployed(DeployType::CHARACTER, survivor.id)) return;
  // The deck is asked, not the grid, which may be stale or not yet built.
  if (game.GetBattleDeploy(key)->type == DeployType::NONE) {
    Fill(key, DeployType::CHARACTER, survivor.id);
  }
}

// Puts a new DeployData in place of the old one. The unit's own deploy field is not touched, so
// the callers that move a unit set it themselves.
void DeployManager::Fill(const std::string& key, DeployType type, int deployId) {
  const auto cell = std::make_shared<DeployData>(key);
  cell->type = type;
  cell->deployId = deployId;
  Store(cell);
}

void DeployManager::Store(Cell data) {
  // The view gets the object that SetBattleDeploy returns, so it shows what the deck holds. A key
  // without a view, such as one in a column that is not shown, still reaches the deck.
  const Cell stored = GameManager::Instance().SetBattleDeploy(data->id, data);
  if (const Ref<DeployFieldItem> view = currentDeployFieldItems.ValueOr(stored->id)) view->SetData(stored);
}

// The auto parameter makes this a template, so its callers have to stay in this file.
int DeployManager::CountCells(auto matches) const {
  return static_cast<int>(
      std::ranges::count_if(currentDeployFieldItems, [&](const auto& entry) { return matches(*entry.second); }));
}

bool DeployManager::IsDeploy(const std::string& key) const {
  const Ref<DeployFieldItem> view = currentDeployFieldItems.ValueOr(key);
  return view && view->GetData()->type != DeployType::NONE;
}

// These two ask the deck, which also holds the cells that the grid does not show.
bool DeployManager::IsDeploy(const std::string& key, DeployType type, int deployId) const {
  const Cell cell = GameManager::Instance().GetPlayerData().currentDeck.ValueOr(key);
  return cell && cell->Holds(type, deployId);
}

bool DeployManager::IsDeployCharacter(int id) const {
  return GameManager::Instance().IsDeployed(DeployType::CHARACTER, id);
}

bool DeployManager::isBattleAvailable() const {
  if (GetCharacterCount() >= battleNeedSurvivor) return true;
  PopupManager::Instance().MessageDialogue(TextManager::Format("not_enough_battle_survivor", battleNeedSurvivor));
  return false;
}

// Walks row by row through the unlocked columns, in the map it is given and not in the grid. A key
// missing from the map counts as empty: with "0_0" taken and "0_1" absent, the result is "0_1". No
// value means that all unlocked cells are taken.
std::optional<std::string> DeployManager::GetEmptyDeployNum(const OrderedMap<std::string, Cell>& cells) const {
  for (int row = 0; row < rowCount; ++row) {
    for (int column = 0; column < columnCount; ++column) {
      const Cell cell = cells.ValueOr(CellKey(row, column));
      if (!cell || cell->type == DeployType::NONE) return CellKey(row, column);
    }
  }
  return std::nullopt;
}

void DeployManager::CharactersBattleStart() {
  for (const auto& [key, cell] : currentDeployFieldItems) cell->BattleMode(true);
}

void DeployManager::UpdateCharacterDatas() {
  for (const auto& [key, cell] : currentDeployFieldItems) cell->UpdateCharacter();
}

void DeployManager::Repair() {
  for (const auto& [key, cell] : currentDeployFieldItems) cell->Repair();
}

bool DeployManager::IsDestroyedDeploy() const { return CountCells(IsDown) > 0; }

List<Ref<Character>> DeployManager::Units(DeployType type) const {
  List<Ref<Character>> units;
  for (const auto& [key, cell] : currentDeployFieldItems) {
    // Cells of the right type but without a unit are left out, so the list can be shorter than the
    // count of such cells.
    if (cell->GetData()->type == type && cell->GetCurrentCharacter()) units.push_back(cell->GetCurrentCharacter());
  }
  return units;
}

int DeployManager::GetCharacterCount() const { return CountCells(HoldsSurvivor); }

int DeployManager::GetDeadCharacterCount() const {
  return CountCells([](const DeployFieldItem& cell) { return HoldsSurvivor(cell) && IsDown(cell); });
}

// Goes from the cell's deployId to the owned item, and from its modelId to the model, whose type
// is compared. If either lookup fails, the cell is not counted.
int DeployManager::CountMechanics(ObstacleType type, bool destroyedOnly) const {
  const ObstacleManager& obstacles = ObstacleManager::Instance();
  return CountCells([&](const DeployFieldItem& cell) {
    if (cell.GetData()->type != DeployType::MECHANIC || (destroyedOnly && !IsDown(cell))) return false;
    const ObstacleManager::Item item = obstacles.GetCurrentData(cell.GetData()->deployId);
    const ObstacleManager::Model model = item ? obstacles.GetModelData(item->modelId) : nullptr;
    return model && model->type == type;
  });
}

}  // namespace vosk
