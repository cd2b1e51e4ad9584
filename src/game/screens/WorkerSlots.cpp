/*
 * Moves survivors between the free list and the job's slots, then redraws both lists through
 * ShowSlots.
 */
#include "game/screens/WorkerSlots.h"

#include <algorithm>

#include "game/screens/CharacterSelectList.h"

namespace vosk {

void WorkerSlots::FillSlot(std::shared_ptr<CharacterData> survivor, int slots) {
  if (slots <= 0) return;
  selectedCharacterDatas.resize(slots);
  int slot = selectedCharacterDatas.IndexOf(nullptr);
  // With three slots taken, the survivor in slot 2 returns to the free list before being
  // overwritten, or that survivor would be in neither list.
  if (slot < 0) {
    slot = slots - 1;
    characterDatas.push_back(selectedCharacterDatas[slot]);
  }
  selectedCharacterDatas[slot] = survivor;
  characterDatas.Remove(survivor);
  ShowSlots();
}

void WorkerSlots::EmptySlot(std::shared_ptr<CharacterData> survivor) {
  // Null marks an empty slot, so without this check Contains could match one and a null would join
  // the free list.
  if (!survivor || !selectedCharacterDatas.Contains(survivor)) return;
  std::replace(selectedCharacterDatas.begin(), selectedCharacterDatas.end(), survivor,
               std::shared_ptr<CharacterData>());
  characterDatas.push_back(std::move(survivor));
  ShowSlots();
}

int WorkerSlots::FilledSlots() const {
  return selectedCharacterDatas.Count() -
         static_cast<int>(std::count(selectedCharacterDatas.begin(), selectedCharacterDatas.end(), nullptr));
}

void WorkerSlots::ShowSlots() const {
  if (characterSelectList) characterSelectList->UpdateList(characterDatas);
  if (characterSelectedList) characterSelectedList->UpdateList(selectedCharacterDatas);
}

}  // namespace vosk
