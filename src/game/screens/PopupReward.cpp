/*
 * Fills a popup with rewards and runs an optional action once after it has closed.
 */
#include "game/screens/PopupReward.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"
#include "game/presentation/RewardItem.h"

namespace vosk {

COMPONENT(PopupReward, Popup) { SETTINGS(messageText, rewardList, leftOutText); }

void PopupReward::SetData(const Data& data) {
  messageText->text = data.message;
  rewardList->UpdateList(data.rewards);
  ShowLeftOut({});
  closeAction = {};
}

void PopupReward::ShowLeftOut(const List<RewardItemData>& leftOut) {
  leftOutText->text = LeftOutText(leftOut);
  leftOutText->SetActive(!leftOut.empty());
}

void PopupReward::Close() {
  Popup::Close();
  // Emptied before it runs, so a second Close does not repeat it, and an action that the call
  // itself sets is kept.
  if (const Action action = std::exchange(closeAction, {})) action();
}

}  // namespace vosk
