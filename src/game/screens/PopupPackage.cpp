/*
 * Shows one sale package and keeps its remaining time ticking. SetData keeps a copy of the
 * package, which the countdown and both buttons go on using after the call. The skip mark is read
 * back from GameManager after each toggle, so the popup holds no state of its own for it.
 */
#include "game/screens/PopupPackage.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/RewardItem.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(PopupPackage, Popup) {
  SETTINGS(remainTimeText, descText, nameText, rewardList, coinAmountText, skipObj);
  HANDLERS(ClickSkip, Buy);
}

void PopupPackage::SetData(const SalePackageData& package) {
  data = package;
  Util::Debug("PopupPackage.SetData   ", data.id, "//", GameManager::Instance().GetPackageRemainTime(data));
  // The popup can be given another package while it is counting; two routines would then write the
  // same text.
  countdown.Stop();
  countdown = Start(CountDown());

  descText->text = TextManager::Get(data.desc);
  nameText->text = TextManager::Get(data.name);
  const List<RewardItemData>& rewards = data.rewardDatas;
  // A package with fewer rewards than the screen has rows leaves the rest empty.
  for (int i = 0; i < rewardList.Count(); ++i) {
    rewardList[i]->SetActive(rewards.HasIndex(i));
    if (rewards.HasIndex(i)) rewardList[i]->SetData(rewards[i]);
  }
  // An empty reward list shows X0, as back() needs an entry.
  coinAmountText->text = Util::Format("X{0:n0}", rewards.empty() ? 0 : rewards.back().amount);
  ShowSkip();
}

Routine PopupPackage::CountDown() {
  while (true) {
    // An offer already past its end counts as 0, which is drawn once and then ends the routine.
    // The popup itself stays open.
    const int remain = std::max(GameManager::Instance().GetPackageRemainTime(data), 0);
    remainTimeText->text = Util::GetTimeHourString(remain);
    if (remain == 0) co_return;
    co_await Seconds(1);
  }
}

void PopupPackage::ClickSkip() {
  GameManager::Instance().SkipPackageToggle(data.id);
  ShowSkip();
}

void PopupPackage::ShowSkip() { skipObj->SetActive(GameManager::Instance().IsPackageSkip(data.id)); }

void PopupPackage::Buy() {
  Close();
  GameManager::Instance().BuyPackage(data.id);
}

}  // namespace vosk
