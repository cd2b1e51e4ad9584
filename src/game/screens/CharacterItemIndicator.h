// The two pickers of equipment: the marker that opens beside a tapped slot, and the same list as a popup.
// Each hands its choice to the screen below it, once, as it goes.
#pragma once

#include "game/presentation/Indicator.h"
#include "game/presentation/Popup.h"
#include "game/screens/CharacterItemList.h"

namespace vosk {

class CharacterItemIndicator : public Indicator {
 public:
  Ref<CharacterItemList> list;
  Ref<SceneObject> borderRT;
  Ref<SceneObject> listRT;
  // The frame is this much taller than the list, whatever that holds.
  float borderDefaultHeight = 0;
  float listDefaultHeight = 0;

  // Opens the marker at a slot of a popup.
  static void OpenAt(SceneObject& slot, CharacterItemType type);
  // `NONE` offers whatever can be crafted into something better.
  void SetData(CharacterItemType type);
  void Close() override;

 private:
  void OnLateFrame() override;
  void SetItemData(const OptionalItem& item);
  Routine FitFrame();

  OptionalItem selectItemData;
};

class PopupCharacterItemSelect : public Popup {
 public:
  Ref<CharacterItemList> list;
  Ref<SceneObject> borderRT;
  Ref<SceneObject> listRT;

  void SetData(CharacterItemType type);
  void SetItemData(const OptionalItem& item);
  void CloseComplete() override;

 private:
  Routine FitFrame();

  OptionalItem selectItemData;
};

}  // namespace vosk
