/*
 * Lists the HUD's fields and click methods for the content system, grouped by the sections of the
 * class, and defines the accessor through which other code reaches the HUD. State that the code
 * itself keeps, such as `isPauseReady` or the list of current markers, does not appear in the
 * lists.
 */
#include "game/presentation/GameUIManager.h"

#include "engine/content/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/SkillButton.h"
#include "game/explore/Joystick.h"
#include "game/presentation/ResourceListItem.h"
#include "game/presentation/RewardItem.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/rules/GameManager.h"
#include "game/screens/CharacterSelectList.h"
#include "game/screens/SalePackageList.h"
#include "game/screens/StageSelectList.h"

namespace vosk {

COMPONENT(GameUIManager, Component) {
  // The order of `topResources` must follow the children of `resourceParent`, because `SlotOf`
  // uses a kind's index in the list as the child index.
  SETTINGS(coinText, resourceFrameObj, resourceParent, topResources, workerResourceItem, extendWorkerResourceItem,
           battleText, exploreText, skillButtonAirDrop, skillButtonPig, skillButtonGround, skillButtonHP,
           skillButtonMechanic, skillButtonExploreHP, resourceBoostingObj, resourceBoostingImage,
           resourceBoostingRemain, gameSpeedButton, currentGameSpeedText, gameSpeedImage, gameSpeedAni, stageSelectObj,
           stageSelectList);
  HANDLERS(ClickGameSpeed, ClickStageSelect);

  SETTINGS(coinChargeTargetTransform, indicatorParent);

  SETTINGS(uiTop, uiBottom, uiRight, uiLeft, uiTweenDuration, uiMoveScale, shadeImage, fadeImage, fadeDuration,
           titleObj, titleImage, titleGroup, loadingObj, battleStartBgImage, battleStartAni, battleStartText,
           exploreStartBgImage, exploreStartAni, exploreStartText, blinkImage, warningAni1, warningAni2);
  HANDLERS(ClickTitle);

  SETTINGS(joystick, townButton, battleButton, exploreButton, shopButton, battleButtonObj, exploreButtonObj,
           questButtonObj, questNewObj, dailyCheckNewObj, townStateRightObj, battleGaugeObj, optionButtonObj,
           playerGaugeImage, enemyGaugeImage, exploreCheckPointObj, exploreCheckPointText, exploreRemainTime,
           exploreRemainCaption, exploreStarObjs, zombieCreateList, salePackageList);
  HANDLERS(ClickBattle, ClickDeploy, ClickTown, ClickExplore, ClickOption, ClickShopButton, ClickQuest, ClickDailyCheck,
           ClickLeaderboards, ClickAchievements, ClickShare);

  // `exploreResultStarObjs` needs at least as many entries as `exploreStarObjs`:
  // `SetExploreRemainTime` walks both with one index, bounded by the latter's count.
  SETTINGS(resultObj, rewardItemList, failAni, clearAni, repairObj, repairDisableObj, repairTicketText,
           battleResultButtonObj, exploreResultObj, exploreRewardItemList, exploreLeftOutText, exploreFailAni,
           exploreClearAni, exploreResultStarObjs);
  HANDLERS(ClickRepair);
}

// Asks `GameManager` on each call and keeps no copy, so the result follows whatever
// `gameUIManager` holds at that moment.
GameUIManager& Hud() { return *GameManager::Instance().gameUIManager; }

}  // namespace vosk
