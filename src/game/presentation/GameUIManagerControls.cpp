/*
 * Switches the HUD between town, defence line, wave and trip, and answers its buttons. `isBattle`
 * records that the defence line is shown and decides what the battle button does; the town button
 * lowers it again and clears the field. `isCameraFocusing` is raised before a camera move, and
 * while it is up, battle presses and town presses within the town are dropped. Markers are pooled
 * before the new view is set up. The rest opens popups, sets badges and gauges, and shows the
 * trip's clock and package offers.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeployManager.h"
#include "game/battle/ObstacleManager.h"
#include "game/battle/ReplayManager.h"
#include "game/battle/SkillButton.h"
#include "game/battle/ZombieManager.h"
#include "game/explore/ExploreManager.h"
#include "game/explore/Joystick.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/CharacterSelectList.h"
#include "game/screens/PopupPackage.h"
#include "game/screens/SalePackageList.h"
#include "game/services/GPManager.h"
#include "game/town/BuildingManager.h"
#include "game/town/TownManager.h"

namespace vosk {

namespace {

using Scene = GameManager::Scene;

bool IsTutorial() { return TutorialManager::Instance().isTutorial; }

// Hidden first, so that whatever the badge does on appearing happens again.
void ShowBadge(SceneObject& badge, bool isNew) {
  badge.SetActive(false);
  badge.SetActive(isNew);
}

std::string Stars(int count) {
  return count == 1 ? TextManager::Get("stars_one") : TextManager::Format("stars", count);
}

}  // namespace

// Sets the visibility of the view's parts afresh from `cam`, so it can be repeated for the same
// view, as `LeaveTutorial` does.
void GameUIManager::ShowTownUI(TownCamera cam) {
  const bool town = cam == TownCamera::TOWN;
  const bool deploy = cam == TownCamera::DEPLOY;
  const bool battle = cam == TownCamera::BATTLE;
  currentTownCam = cam;

  resourceFrameObj->SetActive(true);
  ShowJoystick(false);
  townButton->SetActive(deploy);
  battleButton->SetActive(!battle);
  exploreButton->SetActive(town);
  shopButton->SetActive(town);
  townStateRightObj->SetActive(town);
  salePackageList->SetActive(town);
  // In the tutorial's battle view this stays hidden once `IsWinBattle` holds.
  battleButtonObj->SetActive(battle && !(IsTutorial() && TutorialManager::Instance().IsWinBattle()));
  // The tutorial's battle view leaves the speed button as it finds it; every other view hides it,
  // in the tutorial or not.
  if (!battle || !IsTutorial()) gameSpeedButton->SetActive(battle);
  exploreCheckPointObj->SetActive(false);
  exploreButtonObj->SetActive(false);
  deploy ? ShowStageSelectList() : stageSelectObj->SetActive(false);
  if (town && !IsTutorial()) UpdatePackageList();
  if (town) CheckResourceBoosting();

  ShowUI(UIPosition::BOTTOM, true);
  ShowUI(UIPosition::RIGHT, true);
}

void GameUIManager::LeaveTutorial() {
  const Scene scene = GameManager::Instance().CurrentScene();
  // `isTutorial` must already be off here, or `ShowTownUI` would skip the same controls again.
  // During a camera move the view is not redrawn.
  if (scene == Scene::TOWN && !isCameraFocusing) ShowTownUI(currentTownCam);
  if (scene == Scene::EXPLORE && exploreButtonObj->ActiveSelf()) ShowUI(UIPosition::BOTTOM, true);
  isPauseReady = true;
}

void GameUIManager::ExploreUI() {
  for (const auto& object : {resourceFrameObj, shopButton, townButton, battleButton, uiLeft}) object->SetActive(false);
  salePackageList->SetActive(false);
}

void GameUIManager::ShowJoystick(bool show) { joystick->SetActive(show); }

void GameUIManager::ClickBattle() {
  if (isCameraFocusing) return;
  if (isBattle) return StartWave();
  // Raised before the camera sets off: `EnterDefenceLine` sets `isBattle` at once, so without this
  // flag a quick second press would start the wave during the move.
  isCameraFocusing = true;
  ResetCurrentIndicators();
  TownManager::Instance().SetDeployCamera();
  EnterDefenceLine();
}

void GameUIManager::ClickDeploy() {
  // The zombies of a lost wave must not meet the fresh line.
  ClearBattlefield();
  ResetCurrentIndicators();
  EnterDefenceLine();
  // No camera move is started here, so the view is set directly, which `ClickBattle` does not do.
  ShowTownUI(TownCamera::DEPLOY);
}

void GameUIManager::EnterDefenceLine() {
  isBattle = true;
  DeployManager::Instance().SetBattleDeployFieldItem();
  townButton->SetActive(true);
  exploreButton->SetActive(false);
  BattleManager::Instance().InitTownBarricade();
}

void GameUIManager::StartWave() {
  DeployManager& deploy = DeployManager::Instance();
  // Both refusals come before anything changes, so a refused start leaves the defence line as it
  // was. The tutorial skips this check, but not the one for wave data.
  if (!IsTutorial() && !deploy.isBattleAvailable()) return;
  if (!GameManager::Instance().GetZombieWaveData()) {
    return PopupManager::Instance().MessageDialogue(TextManager::Get("need_update"));
  }

  resultObj->SetActive(false);
  // The day cannot be changed once its wave is under way.
  stageSelectObj->SetActive(false);
  isCameraFocusing = true;
  ResetCurrentIndicators();
  TownManager::Instance().SetBattleCamera();
  BattleManager::Instance().GameStart();
  // The sixth button, `skillButtonExploreHP`, belongs to the trip and gets its `InitCool` in
  // `GoExplore`.
  for (const auto& button :
       {skillButtonAirDrop, skillButtonPig, skillButtonGround, skillButtonHP, skillButtonMechanic}) {
    button->InitCool();
  }
  exploreButton->SetActive(false);
  deploy.CompleteDeploy();
}

void GameUIManager::ClickTown() {
  const GameManager& game = GameManager::Instance();
  // The target scene counts too, so a press while the trip is still being entered also turns back.
  // This stands before the camera check, so that a raised `isCameraFocusing` cannot keep the
  // player in a trip.
  if (game.CurrentScene() == Scene::EXPLORE || game.TargetScene() == Scene::EXPLORE) return LeaveTrip();
  if (isCameraFocusing) return;

  BattleManager::Instance().DefaultGameSpeed();
  isCameraFocusing = true;
  BattleManager::Instance().FailWave(false);
  // From here the next battle press leads to the defence line again instead of starting a wave.
  isBattle = false;
  TownManager::Instance().SetTownCamera();
  TownManager::Instance().UpdateCharacters();
  DeployManager::Instance().CompleteDeploy();
  ClearBattlefield();
  ResetCurrentIndicators();
  BuildingManager::Instance().UpdateBuildings();
  ObstacleManager::Instance().ClearDestroyed();
  stageSelectObj->SetActive(false);
}

void GameUIManager::LeaveTrip() {
  // There may be no `ExploreManager` yet when the trip is only the target scene; the HUD is tidied
  // either way, since it outlives the scene and would carry the trip's panels into the town.
  if (ExploreManager::HasInstance()) ExploreManager::Instance().Abandon();
  StopIntro();
  StopWarnings();
  ShowJoystick(false);
  exploreResultObj->SetActive(false);
  resultObj->SetActive(false);
  exploreCheckPointObj->SetActive(false);
  GameManager::Instance().GoScene(Scene::TOWN);
}

// Ends whatever a wave has left on screen and in the field; used both for a fresh line and for the
// return to town.
void GameUIManager::ClearBattlefield() {
  StopIntro();
  for (const auto& object : {resultObj, exploreResultObj, battleGaugeObj}) object->SetActive(false);
  optionButtonObj->SetActive(true);
  zombieCreateList->SetActive(false);
  BattleManager::Instance().zombieManager->Init();
}

void GameUIManager::ClickExplore() { PopupManager::Instance().Open("explore"); }

void GameUIManager::GoExplore() {
  GameManager& game = GameManager::Instance();
  UpdateState(game.GetPlayerData());
  game.GoScene(Scene::EXPLORE);
  skillButtonExploreHP->InitCool();
  salePackageList->SetActive(false);
}

void GameUIManager::ClickOption() {
  // The exchange uses up the permission, so a double press opens one popup and the button stays
  // dead until the flag is raised again. A press in the tutorial spends it too, and
  // `LeaveTutorial` gives it back.
  if (!std::exchange(isPauseReady, false) || IsTutorial()) return;
  PopupManager& popups = PopupManager::Instance();
  if (GameManager::Instance().CurrentScene() != Scene::TOWN) {
    popups.Open("pause");
  } else if (BattleManager::Instance().isStartGame) {
    popups.Open("pause");
    if (ReplayManager::HasInstance()) ReplayManager::Instance().StopRecording();
  } else {
    // Only the quiet town gets here: other popups make way for the options, whereas a pause opens
    // without closing them.
    popups.CloseAll();
    popups.Open("option");
  }
}

void GameUIManager::ClickShopButton() { PopupManager::Instance().Open("shop"); }

void GameUIManager::ClickQuest() { PopupManager::Instance().Open("quest"); }

void GameUIManager::ClickDailyCheck() { PopupManager::Instance().Open("daily_check"); }

void GameUIManager::ClickLeaderboards() { GPManager::Instance().ShowLeaderboards(); }

void GameUIManager::ClickAchievements() { GPManager::Instance().ShowAchievements(); }

void GameUIManager::ClickShare() { GPManager::Instance().NativeSharing(); }

void GameUIManager::QuestNew(bool isNew) { ShowBadge(*questNewObj, isNew); }

void GameUIManager::DailyCheckNew(bool isNew) { ShowBadge(*dailyCheckNewObj, isNew); }

void GameUIManager::UpdatePlayerHPGauge(float hp) { playerGaugeImage->fillAmount = hp; }

void GameUIManager::UpdateEnemyHPGauge(float hp) { enemyGaugeImage->fillAmount = hp; }

void GameUIManager::SetExploreCheckPointState(int total, int current) {
  exploreCheckPointText->text = fmt::format("{}/{}", current, total);
}

void GameUIManager::SetExploreRemainTime(int remain, int star) {
  exploreRemainTime->text = Util::GetTimeString(remain);
  // Once a phase runs out, the clock starts over on the next: say so, or it seems to have jumped back.
  const bool overtime = star <= 1 && remain <= 0;
  // With one star left and no time, the caption says the clock is over; with two stars and no time
  // it still names two.
  if (exploreRemainCaption) {
    exploreRemainCaption->text =
        overtime ? TextManager::Get("trip_clock_over") : TextManager::Format("trip_clock_for", Stars(star));
  }
  // Speaks up only when the count falls: from 3 to 2 it reports 3 as missed and 2 as next. The
  // stored count starts at 0, so the first call is silent, as is a new trip's rise from 1 to 3.
  if (star < std::exchange(exploreShownStars, star)) {
    PopupManager::Instance().SimpleMessage(TextManager::Format("trip_clock_missed", Stars(star + 1), Stars(star)));
  }
  // A `star` of 2 lights indexes 0 and 1. The result panel is kept in step here, so it already
  // shows the right stars when it opens.
  for (int i = 0; i < exploreStarObjs.Count(); ++i) {
    exploreStarObjs[i]->SetActive(i < star);
    exploreResultStarObjs[i]->SetActive(i < star);
  }
}

void GameUIManager::UpdatePackageList() {
  salePackageList->UpdateList(GameManager::Instance().GetCurrentSalePackageData());
  salePackageList->SetEvent(Bind(this, &GameUIManager::OpenPackagePopup));
}

void GameUIManager::OpenPackagePopup(const SalePackageData& data) {
  if (!IsTutorial()) PopupManager::Instance().Open<PopupPackage>("sale_package")->SetData(data);
}

// The flag is raised only when no popup is staying, because the `||` stops before the exchange; a
// call that comes too early therefore does not use up the offer.
void GameUIManager::UpdatePackagePopup() {
  // The check-in asks for this as it closes, when it is still on the stack.
  if (PopupManager::Instance().HasStayingPopup() || std::exchange(isOpenPackagePopup, true)) return;
  UpdatePackageList();
  const GameManager& game = GameManager::Instance();
  // Offers the first package that is not marked to be skipped, and opens nothing when all are.
  for (const SalePackageData& package : game.GetCurrentSalePackageData()) {
    if (!game.IsPackageSkip(package.id)) return OpenPackagePopup(package);
  }
}

}  // namespace vosk
