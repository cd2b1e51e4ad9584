// Shows what a level-up has brought.
#pragma once

#include "game/foundation/Records.h"
#include "game/presentation/Popup.h"

namespace vosk {

struct CharacterStatData;

class PopupLevelup : public Popup {
 public:
  void SetData(const CharacterStatData& before, std::shared_ptr<CharacterData> data);
};

}  // namespace vosk
