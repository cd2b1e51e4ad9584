#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeployManager.h"
#include "game/battle/ObstacleManager.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupDialogue.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/RewardItem.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/PopupShop.h"
#include "game/services/FBANManager.h"
#include "game/town/TownManager.h"

namespace vosk {

namespace {

constexpr auto kRepairKit = Resource::Type::REPAIR_KIT;

void ShowOutcome(bool clear, UI2DSpriteAnimation& clearAni, UI2DSpriteAnimation& failAni) {
  clearAni.SetActive(clear);
  failAni.SetActive(!clear);
  (clear ? clearAni : failAni).Play();
}

void OfferRepairKits() {
  PopupManager::Instance()
      .Open<PopupDialogue>("dialogue_bottom")
      ->SetData(TextManager::Format("not_enough_resource", TextManager::Get("repair_kit")),
                [] { PopupManager::Instance().Open<PopupShop>("shop")->SetTab(PopupShop::Tab::REPAIR); });
}

}  // namespace

void GameUIManager::ShowResult(bool clear) {
  currentBattleClear = clear;
  Util::Debug("ShowResult   ", clear);
  BattleManager::Instance().DefaultGameSpeed();
  StopIntro();
  resultObj->SetActive(true);
  ShowOutcome(clear, *clearAni, *failAni);

  const bool offersRepair = !TutorialManager::Instance().isTutorial && DeployManager::Instance().IsDestroyedDeploy();
  repairObj->SetActive(offersRepair);
  battleResultButtonObj->SetActive(!offersRepair);
  UpdateRepairOffer();

  ShowStageSelectList();
  ShowCollected(*rewardItemList);
  battleGaugeObj->SetActive(false);
  optionButtonObj->SetActive(true);
}

void GameUIManager::ShowExploreResult(bool clear) {
  StopIntro();
  StopWarnings();
  // Leaving through the pause screen would take back the coins of a trip that is over.
  isPauseReady = false;
  exploreResultObj->SetActive(true);
  ShowOutcome(clear, *exploreClearAni, *exploreFailAni);
  if (!clear) {
    for (const Ref<SceneObject>& star : exploreResultStarObjs) star->SetActive(false);
    battleRewardItems.clear();
  }
  exploreCheckPointObj->SetActive(false);
  exploreLeftOutText->SetActive(false);
  ShowCollected(*exploreRewardItemList);
}

void GameUIManager::ShowCollected(RewardItemList& list) {
  GetRewardItems(RewardType::COIN, 0, 0, battleGetCoinAmount);
  ShowRewardRows(list);
}

// Every find has its row, in the order found, and the coins' row stays, at 0 too.
void GameUIManager::ShowRewardRows(RewardItemList& list) const { list.UpdateList(battleRewardItems); }

void GameUIManager::ShowLeftOut(const List<RewardItemData>& leftOut) {
  exploreLeftOutText->text = LeftOutText(leftOut);
  exploreLeftOutText->SetActive(!leftOut.empty());
}

void GameUIManager::ChargeCoin() {
  ++battleGetCoinAmount;
  // The last zombies' coins are still hopping when a wave's result comes up.
  if (!resultObj->ActiveSelf() || battleRewardItems.empty()) return;
  battleRewardItems.back().amount = battleGetCoinAmount;
  ShowRewardRows(*rewardItemList);
}

void GameUIManager::GetRewardItems(RewardType type, int id, int level, int amount) {
  battleRewardItems.push_back({type, id, level, amount});
}

int GameUIManager::GetBattleRewardItemCount() const { return battleRewardItems.Count(); }

void GameUIManager::ClickRepair() {
  GameManager& game = GameManager::Instance();
  if (game.GetResource(kRepairKit) <= 0) return OfferRepairKits();

  // The kit, the hit points it gives back and the items it keeps go into one save.
  game.SaveOnce([&] {
    game.UseResource(kRepairKit, 1);
    SoundManager::Instance().PlayEffect("repair");
    FBANManager::Instance().RepairDeploy(game.GetCurrentWave(), currentBattleClear);
    ClearBattlefield();
    BattleManager::Instance().InitTownBarricade();
    ShowTownUI(TownCamera::DEPLOY);
    DeployManager::Instance().Repair();
    DeployManager::Instance().SetBattleDeployFieldItem();
    ObstacleManager::Instance().Repair();
  });
  isBattle = true;
  TownManager::Instance().SetRepairCamera();
  Blink();
}

void GameUIManager::ReturnGetCoin() {
  // A coin still in the air has been counted, so it must be there to be taken.
  CreditFlights();
  GameManager::Instance().UseCoin(std::exchange(battleGetCoinAmount, 0));
}

}  // namespace vosk
