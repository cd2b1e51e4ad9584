// The quests, on a daily tab and a main tab. It reopens on the tab that was shown last.
#pragma once

#include "game/presentation/CustomList.h"
#include "game/presentation/Popup.h"
#include "game/progression/Quest.h"

namespace vosk {

class Image;
class RewardItemList;
class Scrollbar;
class Text;

// One row, filled anew by each SetData, which sets every widget so that nothing remains of a quest
// shown in it before.
class QuestListItem : public ListItem<std::shared_ptr<Quest::Data>> {
 public:
  Ref<Image> iconImage;
  Ref<Text> titleText;
  Ref<SceneObject> doQuestButtonObj;
  Ref<SceneObject> doRewardButtonObj;
  Ref<SceneObject> newObj;
  Ref<RewardItemList> rewardList;
  Ref<Image> progressImage;
  Ref<Text> progressText;
  Ref<SceneObject> rewardedObj;

  void SetData(const std::shared_ptr<Quest::Data>& quest) override;
};

class QuestList : public CustomList<std::shared_ptr<Quest::Data>> {};

class PopupQuest : public Popup {
 public:
  Ref<QuestList> list;
  // On while the daily tab is not the one shown; questDisable does the same for the main tab.
  Ref<SceneObject> dailyDisable;
  Ref<SceneObject> questDisable;
  // On while the daily list holds a claimable quest that has not been shown yet.
  Ref<SceneObject> dailyNew;
  Ref<SceneObject> questNew;
  Ref<Scrollbar> scrollBar;

  void Open(Vec2 position) override;
  void UpdatePopup() override;
  void ClickDailyTab() { ShowTab(true); }
  void ClickQuestTab() { ShowTab(false); }
  // Claims a complete quest, or leads to the place where an open one is done.
  void ClickItem(const std::shared_ptr<Quest::Data>& data);

 private:
  void ShowTab(bool daily);
  void ShowFromTop();

  bool isDailyTab = true;
};

}  // namespace vosk
