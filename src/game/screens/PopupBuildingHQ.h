// The headquarters' screen: the roster, and for the chosen survivor the stats, the three equipment slots, and
// employing, levelling and resetting. The roster is never empty.
#pragma once

#include "game/screens/BuildingScreen.h"

namespace vosk {

class CharacterItemEquip;
class CharacterSelectList;
class Image;

class PopupBuildingHQ : public BuildingScreen {
 public:
  Ref<Text> characterNameText;
  Ref<Text> characterDescText;
  Ref<Text> characterStateText;
  Ref<Text> atkText;
  Ref<Text> hpText;
  Ref<Text> criText;
  Ref<Image> characterImage;
  Ref<CharacterItemEquip> itemATK;
  Ref<CharacterItemEquip> itemHP;
  Ref<CharacterItemEquip> itemCRI;
  Ref<SceneObject> levelupButtonObj;
  Ref<Text> levelupCostText;
  Ref<SceneObject> levelupDisableObj;
  Ref<Text> levelupHintText;  // what the level-up uses, or why it is grey
  Ref<SceneObject> employButtonObj;
  Ref<Text> employCostText;
  Ref<SceneObject> characterResetButton;
  Ref<CharacterSelectList> characterList;

  void Open(Vec2 position) override;
  void UpdatePopup() override;

  // A row of the roster.
  void ClickCharacterItem(std::shared_ptr<CharacterData> survivor);
  // An equipment slot: a filled one gives its item back, an empty one opens the picker.
  void ClickCharacterItem(SceneObject& slot);
  // The picker's choice.
  void SelectItem(const CharacterItemData& item);
  void ClickLevelup();
  void ClickEmploy();
  void ClickCharacterReset();

 private:
  std::string UpgradeCondition() const override;
  void UpdateCharacterData();
  void UpdateButtons();
  std::string StateText() const;
  void AnswerReset(bool yes);

  std::shared_ptr<CharacterData> currentSelectCharacter;
  int buildingLevel = 0;  // as it counted when the screen opened
};

}  // namespace vosk
