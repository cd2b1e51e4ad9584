/*
 * Shows each day of the check-in ladder as claimed, next or still to come, judged from the game's
 * count of claimed days. Its rewards are reduced to coins and one box before they go to the row's
 * inner list.
 */
#include "game/progression/DailyRewardList.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/RewardItem.h"
#include "game/rules/GameManager.h"

namespace vosk {
namespace {

// The coins as they are, and everything else as one box, which is there even when it holds nothing.
List<RewardItemData> Preview(const DailyReward& rung, bool isNext) {
  List<RewardItemData> shown;
  for (RewardItemData reward : rung.rewards) {
    if (reward.type != RewardType::COIN) continue;
    // Makes the coin animation run on the claimable day and stand still on the others.
    reward.active = isNext;
    shown.push_back(reward);
  }
  // The count is taken before the box is added: 3 rewards with 1 of coins give a box of 2.
  shown.push_back({.type = RewardType::BOX, .amount = rung.rewards.Count() - shown.Count()});
  return shown;
}

}  // namespace

COMPONENT(DailyRewardItem, ListRow) { SETTINGS(rewardList, dayText, rewardedObj, workerActiveObj, workerRestObj); }
COMPONENT(DailyRewardList, ListBase) {}

void DailyRewardItem::SetData(const DailyReward& rung) {
  ListItem::SetData(rung);
  const GameManager& game = GameManager::Instance();
  const int claimed = game.GetCurrentDailyCheckCount();
  // With 2 days claimed, day 3 is next, unless today's check-in is already done; then no row is.
  const bool isNext = !game.IsRewardDailyCheck() && rung.day == claimed + 1;

  dayText->text = TextManager::Format("daily_check_day", rung.day);
  focusObj->SetActive(isNext);
  rewardedObj->SetActive(claimed >= rung.day);
  workerActiveObj->SetActive(isNext);
  workerRestObj->SetActive(!isNext);
  rewardList->UpdateList(Preview(rung, isNext));
}

void DailyRewardItem::ClickItem() {
  ListItem::ClickItem();
  // Only the claimable row changes on a tap, and a second tap finds the mark gone.
  if (!focusObj->ActiveSelf()) return;
  focusObj->SetActive(false);
  rewardedObj->SetActive(true);
}

}  // namespace vosk
