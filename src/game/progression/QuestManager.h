// The main and daily quests: their progress, and the alerts when one is complete.
#pragma once

#include "game/foundation/Singleton.h"
#include "game/progression/Quest.h"

namespace vosk {

class QuestManager : public Singleton<QuestManager> {
 public:
  void SetData(const GameData& gameData, PlayerData& playerData);
  // `step` is the count so far.
  void CheckQuest(Quest::Type type, int targetId, int step);
  // `step` is added.
  void CheckDailyQuest(Quest::Type type, int targetId, int step);
  // Recomputes the main quests from the record.
  void UpdateQuest();
  void Alert();
};

}  // namespace vosk
