/*
 * Draws the check-in ladder, claims a day when a row is tapped, and plays the box's animation
 * before its reward is given. UpdatePopup takes the day and the counts from GameManager, and
 * ClickReward judges a tap against that copy, which still holds the count from before the claim.
 */
#include "game/progression/PopupDailyCheck.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/progression/DailyRewardList.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(PopupDailyCheck, Popup) {
  SETTINGS(rewardCountGaugeImage, rewardCountText, rewardList, boxAni, boxReadyObj);
  HANDLERS(ClickTotalReward);
}

void PopupDailyCheck::Open(Vec2 position) {
  Popup::Open(position);
  UpdatePopup();
}

void PopupDailyCheck::Close() {
  // Read before the base call, so that closing twice refreshes the package popup once.
  const bool again = IsClosing();
  Popup::Close();
  if (again) return;
  Hud().UpdatePackagePopup();
}

void PopupDailyCheck::UpdatePopup() {
  GameManager& game = GameManager::Instance();
  // The day may have changed since the town was set up.
  game.UpdateDailyCheckCount();
  shownDay = Util::GetToday();

  rewardList->UpdateList(game.GetDailyRewards());
  rewardList->SetEvent(Bind(this, &PopupDailyCheck::ClickReward));
  totalCount = game.GetDailyRewards().Count();
  currentCount = game.GetCurrentDailyCheckCount();
  ShowStreak(currentCount);

  SetTotalReady(game.IsAvailableTotalDailCheckReward());
  boxAni->Pause();
  boxAni->ResetToBeginning();
  // A full ladder with no box to claim shows the box on its last frame, in place of the first
  // frame set just above.
  if (currentCount >= totalCount && !isTotalReady) boxAni->GetComponent<Image>()->sprite = boxAni->frames.back();
}

void PopupDailyCheck::ShowStreak(int count) {
  // The lower bound of 1 keeps an empty reward list from dividing by zero.
  rewardCountGaugeImage->fillAmount = static_cast<float>(count) / std::max(totalCount, 1);
  rewardCountText->text = Util::Format("{0}/{1}", count, totalCount);
}

void PopupDailyCheck::SetTotalReady(bool ready) {
  isTotalReady = ready;
  boxReadyObj->SetActive(ready);
}

void PopupDailyCheck::ClickReward(const DailyReward& data) {
  GameManager& game = GameManager::Instance();
  if (game.IsRewardDailyCheck()) return;
  // The popup may have stayed open past midnight, and the comparisons below need the new day's
  // counts.
  if (shownDay != Util::GetToday()) UpdatePopup();
  game.RewardDailyCheck();

  // Another row was tapped, and the rung that was claimed must not go on offering itself.
  if (data.day != currentCount + 1) return UpdatePopup();
  // With 7 rungs and 6 claimed, tapping day 7 keeps the popup open, readies the box and shows 7/7.
  // An earlier day just closes it.
  if (data.day < totalCount) {
    Close();
    return;
  }
  SetTotalReady(true);
  ShowStreak(currentCount + 1);
}

void PopupDailyCheck::ClickTotalReward() {
  if (!isTotalReady) return;
  // Lowered before the animation starts, so that a second tap cannot start OpenBox again.
  SetTotalReady(false);
  Start(OpenBox());
}

Routine PopupDailyCheck::OpenBox() {
  boxAni->ResetToBeginning();
  boxAni->Play();
  while (boxAni->isPlaying()) co_await EndOfFrame();
  Close();
  GameManager::Instance().RewardTotalDailyCheck();
}

}  // namespace vosk
