/*
 * Shows the quests of one tab as sorted rows and passes a tapped row on to QuestManager. Each
 * redraw asks the manager for fresh lists, so the popup keeps nothing but the chosen tab. Drawing
 * also has an effect on the data: claimable quests that were listed are marked as seen in their
 * saved records.
 */
#include "game/progression/PopupQuest.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/foundation/Util.h"
#include "game/presentation/RewardItem.h"
#include "game/progression/QuestManager.h"

namespace vosk {

COMPONENT(QuestListItem, ListRow) {
  SETTINGS(iconImage, titleText, doQuestButtonObj, doRewardButtonObj, newObj, rewardList, progressImage, progressText,
           rewardedObj);
}
COMPONENT(QuestList, ListBase) {}
COMPONENT(PopupQuest, Popup) {
  SETTINGS(list, dailyDisable, questDisable, dailyNew, questNew, scrollBar);
  HANDLERS(ClickDailyTab, ClickQuestTab);
}

void QuestListItem::SetData(const std::shared_ptr<Quest::Data>& quest) {
  ListItem::SetData(quest);
  const QuestManager& quests = QuestManager::Instance();
  const Quest::CurrentData& saved = *quest->currentData;
  Util::Debug("QuestListItem.SetData   ", quest->id, "//", quest->modelData->type);

  titleText->text = quests.GetQuestTitle(*quest);
  iconImage->sprite = quests.GetIconSprite(quest->modelData->type);
  progressImage->fillAmount = quest->Progress();
  progressText->text = Util::Format("{0}/{1}", saved.step, quest->modelData->totalStep);
  newObj->SetActive(quest->IsClaimable() && !saved.check);
  // Exactly one of these three shows: the go button while the quest is open, the claim button once
  // it is complete, and the claimed mark after that.
  doQuestButtonObj->SetActive(!saved.complete && !saved.rewarded);
  doRewardButtonObj->SetActive(quest->IsClaimable());
  rewardedObj->SetActive(saved.rewarded);
  rewardList->UpdateList(quest->rewardData);
}

void PopupQuest::Open(Vec2 position) {
  Popup::Open(position);
  ShowFromTop();
}

void PopupQuest::UpdatePopup() {
  const QuestManager& manager = QuestManager::Instance();
  QuestManager::Quests quests = isDailyTab ? manager.GetDailyQuestList() : manager.GetQuestList();
  // The sort is stable, so quests that rank equal keep the manager's order and do not swap places
  // between redraws.
  std::ranges::stable_sort(quests, Quest::IsListedBefore);

  dailyDisable->SetActive(!isDailyTab);
  questDisable->SetActive(isDailyTab);
  // Both marks are asked for before the loop below sets the seen flags, or the shown tab would
  // lose its mark at once.
  dailyNew->SetActive(manager.isDailyNew());
  questNew->SetActive(manager.isQuestNew());
  list->UpdateList(quests);
  list->SetEvent(Bind(this, &PopupQuest::ClickItem));
  // The marks drawn above are still this showing's; they are gone at the next.
  for (const auto& quest : quests) {
    // Only the shown tab's quests are marked, so the other tab keeps its own new mark until it is
    // opened.
    if (quest->IsClaimable()) quest->currentData->check = true;
  }
}

void PopupQuest::ClickItem(const std::shared_ptr<Quest::Data>& data) {
  QuestManager::Instance().DoQuest(data);
  // Claiming can bring up the next quest of a chain, and its progress is counted from the player's
  // record before the list is redrawn.
  QuestManager::Instance().UpdateQuest();
  ShowFromTop();
}

void PopupQuest::ShowTab(bool daily) {
  // Tapping the tab that is already shown leaves the list and its scroll position alone.
  if (std::exchange(isDailyTab, daily) != daily) ShowFromTop();
}

// Only for what the player does: production redraws the popup every few seconds, and must not snatch the list away.
void PopupQuest::ShowFromTop() {
  UpdatePopup();
  scrollBar->SetValue(1);
}

}  // namespace vosk
