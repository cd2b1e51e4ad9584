// The HUD: one for the whole run, reached through `Hud()`. Each section has its own .cpp file.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/tween/Tween.h"
#include "game/foundation/ObjectPooler.h"
#include "game/foundation/Records.h"
#include "game/presentation/Indicator.h"

namespace vosk {

class CanvasGroup;
class CharacterSelectList;
class Joystick;
class ResourceListItem;
class RewardItemList;
class SalePackageList;
class SkillButton;
class StageSelectList;
class UI2DSpriteAnimation;
struct PlayerData;
enum class TownCamera;

class GameUIManager : public Component {
 public:
  enum class UIPosition { NONE, TOP, BOTTOM, RIGHT, LEFT };

  // ---- The bar (GameUIManagerBar.cpp)

  Ref<Text> coinText;
  Ref<SceneObject> resourceFrameObj;
  Ref<SceneObject> resourceParent;
  List<Resource::Type> topResources;  // one for each child of `resourceParent`
  Ref<ResourceListItem> workerResourceItem;
  Ref<ResourceListItem> extendWorkerResourceItem;
  Ref<Text> battleText;
  Ref<Text> exploreText;
  Ref<SkillButton> skillButtonAirDrop;
  Ref<SkillButton> skillButtonPig;
  Ref<SkillButton> skillButtonGround;
  Ref<SkillButton> skillButtonHP;
  Ref<SkillButton> skillButtonMechanic;
  Ref<SkillButton> skillButtonExploreHP;
  Ref<SceneObject> resourceBoostingObj;
  Ref<Image> resourceBoostingImage;
  Ref<Text> resourceBoostingRemain;
  Ref<SceneObject> gameSpeedButton;
  Ref<Text> currentGameSpeedText;
  Ref<Image> gameSpeedImage;
  Ref<UI2DSpriteAnimation> gameSpeedAni;
  Ref<SceneObject> stageSelectObj;
  Ref<StageSelectList> stageSelectList;

  // Redraws everything that the HUD shows of the record.
  void UpdateState(const PlayerData& playerData);
  void UpdateCoin(int coin);
  // 1234 reads "1.23K": three digits at most, rounded down.
  static std::string GetResourceNum(int num);
  void ResourceActiveBling(Resource::Type type, bool on);
  void ClickGameSpeed();
  void UpdateGameSpeedUI();
  void ClickStageSelect();
  void ShowStageSelectList();

  // ---- Markers and flights (GameUIManagerMarkers.cpp)

  Ref<SceneObject> coinChargeTargetTransform;
  Ref<SceneObject> indicatorParent;
  ObjectPooler<Indicator> indicatorPooler{"Prefabs/Indicator/"};

  Ref<Indicator> GetIndicator(const std::string& path);
  // The same, for a template that must carry a `T`.
  template <class T>
  Ref<T> GetIndicator(const std::string& path) {
    Ref<T> indicator = GetIndicator(path).As<T>();
    if (!indicator) throw std::runtime_error("the marker \"" + path + "\" is of another class");
    return indicator;
  }
  void PutIndicator(Indicator* indicator);
  // Pools every marker without its `Close`.
  void ResetCurrentIndicators();
  void UpdateIndicatorTexts();

  // Shows a spend; nothing is taken.
  void UseResource(Resource::Type type, int use, SceneObject* target, Camera* targetCamera);
  // These two credit on arrival, or earlier through `CreditFlights`; exactly once either way.
  void ChargeResource(Resource::Type type, int charge, SceneObject* from, Camera* fromCamera);
  // A coin that was credited ahead of its flight only flies.
  void ChargeCoin(SceneObject* from, bool creditedAhead = false);
  // Counts a coin that is credited elsewhere.
  void ChargeCoin();
  // Credits now whatever is still on its way to the bar.
  void CreditFlights();
  bool IsChargingResource() const { return chargingResources > 0; }
  int GetBattleGetCoin() const { return battleGetCoinAmount; }

  // ---- Panels, fades, the title and the intros (GameUIManagerPanels.cpp)

  Ref<SceneObject> uiTop;
  Ref<SceneObject> uiBottom;
  Ref<SceneObject> uiRight;
  Ref<SceneObject> uiLeft;
  float uiTweenDuration = 0.5f;
  float uiMoveScale = 200;
  Ref<Image> shadeImage;
  Ref<Image> fadeImage;
  float fadeDuration = 0.5f;
  Ref<SceneObject> titleObj;
  Ref<Image> titleImage;
  Ref<CanvasGroup> titleGroup;
  Ref<SceneObject> loadingObj;
  Ref<Image> battleStartBgImage;
  Ref<UI2DSpriteAnimation> battleStartAni;
  Ref<Text> battleStartText;
  Ref<Image> exploreStartBgImage;
  Ref<UI2DSpriteAnimation> exploreStartAni;
  Ref<Text> exploreStartText;
  Ref<Image> blinkImage;
  Ref<UI2DSpriteAnimation> warningAni1;
  Ref<UI2DSpriteAnimation> warningAni2;
  // Whether the option and pause button may act.
  bool isPauseReady = false;

  void ShowUI(UIPosition position, bool show);
  void ShowUI();
  void HideUI();
  void FadeOut(Action completeAction = {});
  void FadeIn(Action completeAction = {});
  void ShowLoading(bool show);
  void ShowTitle();
  void CloseTitle();
  void ClickTitle();
  void GoTitleToTown();
  void BattleStart();
  void ExploreStart();
  void Blink();
  void ShowWarning(bool showHurry);
  void CameraFocusComplete();

  // ---- Views and buttons (GameUIManagerControls.cpp)

  Ref<Joystick> joystick;
  Ref<SceneObject> townButton;
  Ref<SceneObject> battleButton;
  Ref<SceneObject> exploreButton;
  Ref<SceneObject> shopButton;
  Ref<SceneObject> battleButtonObj;
  Ref<SceneObject> exploreButtonObj;
  Ref<SceneObject> questButtonObj;
  Ref<SceneObject> questNewObj;
  Ref<SceneObject> dailyCheckNewObj;
  Ref<SceneObject> townStateRightObj;
  Ref<SceneObject> battleGaugeObj;
  Ref<SceneObject> optionButtonObj;  // gives way to the pause button that the battle's gauges bring
  Ref<Image> playerGaugeImage;
  Ref<Image> enemyGaugeImage;
  Ref<SceneObject> exploreCheckPointObj;
  Ref<Text> exploreCheckPointText;
  Ref<Text> exploreRemainTime;
  Ref<Text> exploreRemainCaption;  // optional; says for how many stars the clock runs
  List<Ref<SceneObject>> exploreStarObjs;
  Ref<CharacterSelectList> zombieCreateList;
  Ref<SalePackageList> salePackageList;

  // The defence line is shown, with or without a wave.
  bool IsBattle() const { return isBattle; }
  bool IsCameraFocusing() const { return isCameraFocusing; }
  void ShowTownUI(TownCamera cam);
  void ExploreUI();
  // Brings back the controls that the tutorial has kept away.
  void LeaveTutorial();
  void ShowJoystick(bool show);
  // The first press goes to the defence line, the second starts the wave.
  void ClickBattle();
  void ClickDeploy();
  void ClickTown();
  void ClickExplore();
  void GoExplore();
  void ClickOption();
  void ClickShopButton();
  void ClickQuest();
  void ClickDailyCheck();
  void ClickLeaderboards();
  void ClickAchievements();
  void ClickShare();
  Ref<SceneObject> GetBattleButton() const { return battleButton; }
  void QuestNew(bool isNew);
  void DailyCheckNew(bool isNew);
  void UpdatePlayerHPGauge(float hp);
  void UpdateEnemyHPGauge(float hp);
  void SetExploreCheckPointState(int total, int current);
  void SetExploreRemainTime(int remain, int star);
  void UpdatePackageList();
  void OpenPackagePopup(const SalePackageData& data);
  // The offer that is made once a run.
  void UpdatePackagePopup();

  // ---- Results (GameUIManagerResults.cpp)

  Ref<SceneObject> resultObj;
  Ref<RewardItemList> rewardItemList;
  Ref<UI2DSpriteAnimation> failAni;
  Ref<UI2DSpriteAnimation> clearAni;
  Ref<SceneObject> repairObj;
  Ref<SceneObject> repairDisableObj;
  Ref<Text> repairTicketText;
  Ref<SceneObject> battleResultButtonObj;
  Ref<SceneObject> exploreResultObj;
  Ref<RewardItemList> exploreRewardItemList;
  Ref<Text> exploreLeftOutText;  // what the warehouse had no room for
  Ref<UI2DSpriteAnimation> exploreFailAni;
  Ref<UI2DSpriteAnimation> exploreClearAni;
  List<Ref<SceneObject>> exploreResultStarObjs;

  void ShowResult(bool clear);
  void ShowExploreResult(bool clear);
  // After the trip's finds have been granted.
  void ShowLeftOut(const List<RewardItemData>& leftOut);
  void ClickRepair();
  // Takes back the coins picked up in this battle or trip.
  void ReturnGetCoin();
  // Adds a row to what this battle or trip has brought.
  void GetRewardItems(RewardType type, int id, int level, int amount);
  // The rows added, the coin line among them, however the cards merge them: the end-of-trip event counts these.
  int GetBattleRewardItemCount() const;

 private:
  // Empty for a kind that the bar does not show.
  Ref<ResourceListItem> SlotOf(Resource::Type type) const;
  void UpdateResourceBar(const PlayerData& playerData);
  void UpdateRepairOffer();
  void CheckResourceBoosting();
  Routine CheckBoostingRemain();
  void UpdateStageList();
  void ClickStageSelectItem(const StageSelectData& data);

  // Returns what the flight is to call on arrival.
  Action Promise(Action credit);

  void FadeTo(float alpha, Action done);
  void PlayIntro(Image& background, UI2DSpriteAnimation& ani, Text& label, std::string caption, Action done);
  Routine Intro(Ref<Image> background, Ref<Text> label, Action done);
  void StopIntro();
  void FinishBattleIntro();
  Routine ShowDragTutorial();
  Routine CheckCompleteAni(Ref<UI2DSpriteAnimation> ani);
  void StopWarnings();
  void UpdateDailyCheckBadge();

  void EnterDefenceLine();
  void StartWave();
  void LeaveTrip();
  void ClearBattlefield();
  void ShowCollected(RewardItemList& list);
  void ShowRewardRows(RewardItemList& list) const;

  RoutineHandle boostCountdown;
  RoutineHandle intro;
  Tween fade;
  List<Ref<Indicator>> currentIndicators;
  List<std::shared_ptr<Action>> pendingCredits;
  int chargingResources = 0;
  int battleGetCoinAmount = 0;
  int exploreShownStars = 0;  // that the trip's clock last ran for
  List<RewardItemData> battleRewardItems;
  TownCamera currentTownCam{};
  bool isBattle = false;
  bool isCameraFocusing = false;
  bool currentBattleClear = false;
  bool isOpenPackagePopup = false;
};

// The one that `GameManager` holds; throws when there is none.
GameUIManager& Hud();

}  // namespace vosk
