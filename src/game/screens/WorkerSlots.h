// Hand-picking survivors for a job: a row of slots, and the list of those who are still free.
#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/Records.h"

namespace vosk {

class CharacterSelectList;

// Part of the screens that have such a pick. Both lists are optional.
class WorkerSlots {
 public:
  Ref<CharacterSelectList> characterSelectList;
  Ref<CharacterSelectList> characterSelectedList;
  List<std::shared_ptr<CharacterData>> characterDatas;
  List<std::shared_ptr<CharacterData>> selectedCharacterDatas;  // null in an empty slot

 protected:
  // With all `slots` taken, the last one changes hands.
  void FillSlot(std::shared_ptr<CharacterData> survivor, int slots);
  void EmptySlot(std::shared_ptr<CharacterData> survivor);
  int FilledSlots() const;
  void ShowSlots() const;
};

}  // namespace vosk
