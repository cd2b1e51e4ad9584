// The HUD's list of the waves that the player may choose.
#pragma once

#include "game/foundation/Records.h"
#include "game/presentation/CustomList.h"

namespace vosk {

class Text;

class StageSelectItem : public ListItem<StageSelectData> {
 public:
  Ref<Text> stageText;

  void SetData(const StageSelectData& stage) override;
};

class StageSelectList : public CustomList<StageSelectData> {
 public:
  using Data = StageSelectData;
};

}  // namespace vosk
