#include "game/progression/DailyRewardList.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/RewardItem.h"
#include "game/rules/GameManager.h"

namespace vosk {
namespace {

// The coins as they are, and everything else as one box; a box of one would hide what it holds, so that one is shown
// as itself.
List<RewardItemData> Preview(const DailyReward& rung, bool isNext) {
  List<RewardItemData> shown;
  List<RewardItemData> others;
  for (RewardItemData reward : rung.rewards) {
    reward.active = isNext;
    (reward.type == RewardType::COIN ? shown : others).push_back(reward);
  }
  if (others.Count() == 1) {
    shown.push_back(others.front());
  } else {
    shown.push_back({.type = RewardType::BOX, .amount = others.Count()});
  }
  return shown;
}

}  // namespace

COMPONENT(DailyRewardItem, ListRow) { SETTINGS(rewardList, dayText, rewardedObj, workerActiveObj, workerRestObj); }
COMPONENT(DailyRewardList, ListBase) {}

void DailyRewardItem::SetData(const DailyReward& rung) {
  ListItem::SetData(rung);
  const GameManager& game = GameManager::Instance();
  const int claimed = game.GetCurrentDailyCheckCount();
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
  if (!focusObj->ActiveSelf()) return;
  focusObj->SetActive(false);
  rewardedObj->SetActive(true);
}

}  // namespace vosk
