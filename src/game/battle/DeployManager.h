// The defence line: a grid of cells, each empty or holding a survivor or a mechanic item. It is built from the saved
// deck and writes every edit back to it, without saving. A column is a line; the headquarters unlocks them one by one.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/foundation/PlayerData.h"
#include "game/foundation/Singleton.h"

namespace vosk {

class Character;
class DeployFieldItem;
class DeployFieldList;

class DeployManager : public Singleton<DeployManager> {
 public:
  using Cell = std::shared_ptr<DeployData>;

  Ref<DeployFieldList> deployFieldList;
  int rowCount = 7;
  int columnMaxCount = 8;
  int battleNeedSurvivor = 4;
  Vec2 cellStep;  // from one column to the next, and from one row to the next

  int columnCount = 4;  // the lines that are unlocked
  OrderedMap<std::string, Ref<DeployFieldItem>> currentDeployFieldItems;
  Ref<DeployFieldItem> currentFieldItem;  // the cell whose picker is open

  // Builds and shows the grid, with its first locked line.
  void SetBattleDeployFieldItem();
  // Hides it; without a wave the mechanic items go too.
  void CompleteDeploy();
  bool IsShown() const;
  void UnFocusField();
  void SetCurrentFieldItem(Ref<DeployFieldItem> item) { currentFieldItem = std::move(item); }

  // Stores the cell, or fills the one whose picker was open.
  void ClickDeployItem(Cell data);
  void ClickDeployItem(CharacterData& picked);
  void ClickDeployItem(ObstacleCurrentData& picked);
  // Puts the survivor back where they last stood, if that cell is free and they stand on no other.
  void CharacterReplace(const CharacterData& survivor);

  bool IsDeploy(const std::string& key) const;
  bool IsDeploy(const std::string& key, DeployType type, int deployId) const;
  bool IsDeployCharacter(int id) const;
  // Tells the player when there are too few survivors.
  bool isBattleAvailable() const;
  std::optional<std::string> GetEmptyDeployNum(const OrderedMap<std::string, Cell>& cells) const;

  void CharactersBattleStart();
  // Writes everyone's hit points back to the record.
  void UpdateCharacterDatas();
  void FinishBattle() { UpdateCharacterDatas(); }
  bool IsDestroyedDeploy() const;
  void Repair();

  List<Ref<Character>> GetCharacters() const { return Units(DeployType::CHARACTER); }
  List<Ref<Character>> GetMechanics() const { return Units(DeployType::MECHANIC); }
  int GetCharacterCount() const;
  int GetTurretCount() const { return CountMechanics(ObstacleType::TURRET, false); }
  int GetObstacleCount() const { return CountMechanics(ObstacleType::OBSTACLE, false); }
  int GetDeadCharacterCount() const;
  int GetDestroyTurretCount() const { return CountMechanics(ObstacleType::TURRET, true); }
  int GetDestroyObstacleCount() const { return CountMechanics(ObstacleType::OBSTACLE, true); }

 private:
  bool IsPickedCellEmpty() const;
  void Fill(const std::string& key, DeployType type, int deployId);
  void Store(Cell data);
  int CountCells(auto matches) const;
  List<Ref<Character>> Units(DeployType type) const;
  int CountMechanics(ObstacleType type, bool destroyedOnly) const;
};

}  // namespace vosk
