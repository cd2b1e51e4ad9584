// A cell of the defence line as the player sees and taps it, with the unit that stands on it.
#pragma once

#include <memory>

#include "game/foundation/PlayerData.h"
#include "game/presentation/CustomList.h"

namespace vosk {

class BuyDeployLineIndicator;
class Character;

class DeployFieldItem : public ListItem<std::shared_ptr<DeployData>> {
 public:
  Ref<SceneObject> normalObj;
  Ref<SceneObject> unfocusObj;  // the look of a locked cell
  Vec2 objectOffset;            // where the unit stands

  // The unit follows at the end of the frame.
  void SetData(const std::shared_ptr<DeployData>& cell) override;
  // Opens the picker of an empty cell, and empties any other.
  void ClickItem() override;
  const Ref<Character>& GetCurrentCharacter() const { return currentCharacter; }

  void BattleMode(bool on);
  // Writes the unit's hit points back to the record.
  void UpdateCharacter();
  void Repair();
  // Sends a survivor back to guard the cell.
  void ResetPosition();
  // Puts a mechanic item's unit away, and leaves the cell to the item.
  void HideObstacle();
  // Empties the cell.
  void RemoveObstacle();

 private:
  bool IsLocked() const;
  Vec2 UnitPosition() const { return Position() + objectOffset; }
  void ShowLockedMarker();
  void OpenPicker();
  Routine PlaceUnit();
  void PlaceMechanic();
  void PlaceSurvivor();
  void PostSurvivor();

  Ref<Character> currentCharacter;
  Ref<BuyDeployLineIndicator> lockedMarker;
};

class DeployFieldList : public CustomList<std::shared_ptr<DeployData>> {};

}  // namespace vosk
