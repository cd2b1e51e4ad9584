// The main and daily quests: their progress, the alerts when one is complete, and the way to where each is done.
// Of a main chain only the first unclaimed quest is offered, but all of them count. Nothing here saves.
#pragma once

#include <optional>
#include <string>

#include "game/foundation/Singleton.h"
#include "game/progression/Quest.h"

namespace vosk {

class Indicator;
class MessageTooltip;
struct Sprite;

class QuestManager : public Singleton<QuestManager> {
 public:
  using Quests = SharedList<Quest::Data>;
  // By type and category, in the table's order.
  using Chains = OrderedMap<Quest::Type, OrderedMap<int, Quests>>;

  List<const Sprite*> iconSprites;  // by type
  Ref<MessageTooltip> alert;
  float indicatorDuration = 3;

  Chains questDatas;
  Chains dailyQuestDatas;

  void SetData(const GameData& gameData, PlayerData& playerData);
  // `step` is the count so far.
  void CheckQuest(Quest::Type type, int targetId, int step);
  // `step` is added.
  void CheckDailyQuest(Quest::Type type, int targetId, int step);
  // Recomputes the main quests from the record.
  void UpdateQuest();
  // Announces the next complete quest at once, in place of whatever the tooltip shows, unless the tutorial runs.
  // The tooltip calls it again when it has finished, so that the quests are announced one after another.
  void Alert();

  Quests GetQuestList() const;
  Quests GetDailyQuestList() const;
  bool isQuestNew() const;
  bool isDailyNew() const;
  std::string GetQuestTitle(const Quest::Data& data) const;
  const Sprite* GetIconSprite(Quest::Type type) const;

  // Claims a complete quest; for any other it takes the player to where it is done, and gives its hint.
  void DoQuest(const std::shared_ptr<Quest::Data>& data);
  void CheckCompleteQuest(const Quest::Data& data);

 private:
  void CheckAlert();
  // False when the place does not exist.
  bool GoTo(const Quest::ModelData& quest);
  void PointAt(SceneObject& building);
  Routine CloseIndicator(Ref<Indicator> indicator, Ref<SceneObject> cameraTarget);

  Quests alertQuests;
};

}  // namespace vosk
