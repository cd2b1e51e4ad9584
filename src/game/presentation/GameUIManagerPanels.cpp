// The HUD's own movements run on real time, so that neither a pause nor the battle's speed can hold them up.
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ReplayManager.h"
#include "game/battle/ZombieManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/progression/PopupTutorial.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/CharacterSelectList.h"
#include "game/services/GPManager.h"
#include "game/units/CharacterData.h"

namespace vosk {

namespace {

using Scene = GameManager::Scene;
using enum GameUIManager::UIPosition;

constexpr Color kBlack{0, 0, 0, 1};
constexpr float kTitleFade = 1;
constexpr float kBlinkFade = 0.5f;
constexpr float kIntroShade = 0.5f;
constexpr float kIntroFadeIn = 0.5f;
constexpr float kIntroHold = 0.875f;
constexpr float kIntroFadeOut = 0.25f;
constexpr float kDragHintDelay = 0.5f;

// Rewinds before playing, so an animation that has already run starts again from its beginning.
void Replay(UI2DSpriteAnimation& ani) {
  ani.SetActive(true);
  ani.ResetToBeginning();
  ani.Play();
}

// An intro goes on behind the pause screen, and must not let a second one open over it.
bool IsPauseOpen() {
  // A pause popup that is already closing does not count, so the end of an intro can allow pausing
  // again.
  return std::ranges::any_of(PopupManager::Instance().CurrentPopups(), [](const Ref<Popup>& popup) {
    return popup->Object().Name() == "pause" && !popup->IsClosing();
  });
}

void TestSelectZombie(const std::shared_ptr<CharacterData>& data) {
  BattleManager::Instance().zombieManager->SpawnZombie(data);
  if (ReplayManager::HasInstance()) ReplayManager::Instance().AddZombie(data->id);
}

}  // namespace

void GameUIManager::ShowUI(UIPosition position, bool show) {
  // On the way to EXPLORE the top panel does not allow pausing yet; the end of the explore intro
  // does that. Hiding the panel leaves the flag alone, which is why HideUI clears it itself.
  if (position == TOP && show) isPauseReady = GameManager::Instance().TargetScene() != Scene::EXPLORE;
  if (position == LEFT) UpdateDailyCheckBadge();

  // A shown panel rests at local position zero and a hidden one is moved outwards by uiMoveScale,
  // LEFT along negative x for instance. The running tween is killed first, or a hide still under
  // way would pull against a new show.
  const auto slide = [&](SceneObject& panel, Vec2 outwards) {
    Tween::KillAll(&panel);
    // The buttons of a panel on its way out belong to the view that has been left.
    panel.GetOrAddComponent<CanvasGroup>()->interactable = show;
    Tween::MoveLocal(panel, show ? Vec2{} : outwards * uiMoveScale, uiTweenDuration).SetUnscaled();
  };
  if (position == TOP) slide(*uiTop, {0, 1});
  if (position == BOTTOM) slide(*uiBottom, {0, -1});
  if (position == RIGHT) slide(*uiRight, {1, 0});
  if (position == LEFT) slide(*uiLeft, {-1, 0});
}

void GameUIManager::ShowUI() {
  questButtonObj->SetActive(!TutorialManager::Instance().isTutorial);
  for (const UIPosition position : {TOP, BOTTOM, RIGHT, LEFT}) ShowUI(position, true);
}

void GameUIManager::HideUI() {
  isPauseReady = false;
  for (const UIPosition position : {TOP, BOTTOM, RIGHT, LEFT}) ShowUI(position, false);
}

// Does nothing until player data exists. The badge is lit while either the daily or the total
// reward is still to be taken.
void GameUIManager::UpdateDailyCheckBadge() {
  const GameManager& game = GameManager::Instance();
  if (game.playerData) DailyCheckNew(!game.IsRewardDailyCheck() || !game.IsRewardTotalDailyCheck());
}

void GameUIManager::CameraFocusComplete() {
  isCameraFocusing = false;
  ShowUI(BOTTOM, true);
  ShowUI(RIGHT, true);
}

// Ends on full black, then clears markers, runs the action and puts up the shade. The scene is
// asked for again after the action, since the action may have changed it.
void GameUIManager::FadeOut(Action completeAction) {
  FadeTo(1, [this, completeAction] {
    // Markers taken during the fade belong to the scene that is being left.
    if (GameManager::Instance().CurrentScene() == Scene::NONE) ResetCurrentIndicators();
    if (completeAction) completeAction();
    if (GameManager::Instance().CurrentScene() != Scene::TITLE) shadeImage->SetActive(true);
  });
}

void GameUIManager::FadeIn(Action completeAction) {
  FadeTo(0, [this, completeAction] {
    // Switched off before the action runs; the other way round, a fade started by the action would
    // lose its image.
    fadeImage->SetActive(false);
    if (completeAction) completeAction();
  });
}

// Works for targets 0 and 1, as the starting alpha is the opposite end: FadeTo(1) starts clear at
// 0, FadeTo(0) starts black at 1.
void GameUIManager::FadeTo(float alpha, Action done) {
  // The member is emptied before the kill, so nothing run by the kill can find the old handle
  // there.
  std::exchange(fade, {}).Kill(true);
  fadeImage->color = kBlack.WithAlpha(1 - alpha);
  fadeImage->SetActive(true);
  fade = Tween::Fade(*fadeImage, alpha, fadeDuration).SetUnscaled().OnComplete(this, [this, done] {
    // Cleared before done, which may start the next fade; clearing afterwards would wipe that new
    // handle.
    fade = {};
    done();
  });
}

void GameUIManager::ShowLoading(bool show) { loadingObj->SetActive(show); }

void GameUIManager::ShowTitle() { titleObj->SetActive(true); }

void GameUIManager::CloseTitle() { titleObj->SetActive(false); }

// With NOCONNECT set, the saved data is loaded on the spot and the game moves on to the town.
// Otherwise the tap only starts the sign-in.
void GameUIManager::ClickTitle() {
  GameManager& game = GameManager::Instance();
  if (!game.NOCONNECT) return GPManager::Instance().SignInGamePlayService();
  game.SetPlayerData(SaveManager::Instance().LoadData());
  if (game.CurrentScene() == Scene::TITLE) GoTitleToTown();
}

void GameUIManager::GoTitleToTown() {
  // Blocks further taps while the title fades, so that the move to the town is not asked for
  // twice. The scene change does not wait for the fade.
  titleGroup->interactable = false;
  Tween::Fade(*titleGroup, 0, kTitleFade).SetUnscaled().OnComplete(this, [this] { titleImage->SetActive(false); });
  GameManager::Instance().GoScene(Scene::TOWN);
}

void GameUIManager::BattleStart() {
  const int wave = GameManager::Instance().GetCurrentWave();
  PlayIntro(*battleStartBgImage, *battleStartAni, *battleStartText, TextManager::Format("current_battle_state", wave),
            [this] { FinishBattleIntro(); });
}

void GameUIManager::ExploreStart() {
  const std::string area = GameManager::Instance().GetCurrentExploreName();
  // PlayIntro only starts the routine, so the town's buttons below are hidden while the intro is
  // still showing. The checkpoint display and pausing wait for its end.
  PlayIntro(*exploreStartBgImage, *exploreStartAni, *exploreStartText,
            TextManager::Format("current_explore_state", area), [this] {
              exploreCheckPointObj->SetActive(true);
              isPauseReady = !IsPauseOpen();
            });
  for (const auto& object :
       {resourceFrameObj, battleButton, battleButtonObj, shopButton, townButton, exploreButton, townStateRightObj}) {
    object->SetActive(false);
  }
  exploreButtonObj->SetActive(true);
  if (!TutorialManager::Instance().isTutorial) ShowUI(BOTTOM, true);
}

// Common start of a battle and an exploration. It also resets the coin count and the finds, so the
// result screen adds up this run alone. The previous intro is stopped first because both kinds
// share one handle.
void GameUIManager::PlayIntro(Image& background, UI2DSpriteAnimation& ani, Text& label, std::string caption,
                              Action done) {
  StopIntro();
  battleGetCoinAmount = 0;
  battleRewardItems.clear();
  background.color = kBlack.WithAlpha(0);
  background.SetActive(true);
  label.text = std::move(caption);
  label.SetActive(false);
  Replay(ani);
  intro = Start(Intro(&background, &label, std::move(done)));
}

// The tweens are not awaited; the waits beside them use the same durations to keep step. The
// caption shows from 0.5 to 1.375 seconds, and done runs at 1.625.
Routine GameUIManager::Intro(Ref<Image> background, Ref<Text> label, Action done) {
  Tween::Fade(*background, kIntroShade, kIntroFadeIn).SetUnscaled();
  co_await RealSeconds(kIntroFadeIn);
  label->SetActive(true);
  co_await RealSeconds(kIntroHold);
  label->SetActive(false);
  Tween::Fade(*background, 0, kIntroFadeOut).SetUnscaled();
  co_await RealSeconds(kIntroFadeOut);
  background->SetActive(false);
  done();
}

// A stopped intro never reaches its done action, so pausing is not allowed again by it. The same
// handle carries the delay before the drag tutorial, so that popup is called off too if it has not
// opened yet. Both backgrounds are cleared, whichever intro was running.
void GameUIManager::StopIntro() {
  intro.Stop();
  for (const auto& background : {battleStartBgImage, exploreStartBgImage}) {
    Tween::KillAll(background);
    background->SetActive(false);
  }
}

// Runs as the last step of Intro, so the handle can be reused below without cutting anything off.
// Only a test battle gets the list for spawning zombies, and its recording starts here, before any
// zombie can be picked from the list.
void GameUIManager::FinishBattleIntro() {
  const GameManager& game = GameManager::Instance();
  const bool isTest = game.IsCheat(Cheat::Type::TEST_BATTLE);
  zombieCreateList->SetActive(isTest);
  if (isTest) {
    zombieCreateList->UpdateList(game.GetAllZombieDatas());
    zombieCreateList->SetEvent(TestSelectZombie);
    if (ReplayManager::HasInstance()) ReplayManager::Instance().StartRecording();
    ShowUI(RIGHT, true);
  }
  battleGaugeObj->SetActive(true);
  optionButtonObj->SetActive(false);
  isPauseReady = !IsPauseOpen();

  if (TutorialManager& tutorial = TutorialManager::Instance(); tutorial.isTutorial) {
    tutorial.AllDisableInteration();
  } else if (!std::exchange(game.GetPlayerData().dragTutorial, true)) {
    intro = Start(ShowDragTutorial());
  }
}

Routine GameUIManager::ShowDragTutorial() {
  co_await Seconds(kDragHintDelay);
  PopupManager::Instance()
      .Open<PopupTutorial>("popupTutorial")
      ->SetData(GameManager::Instance().battleDragTutorialDatas);
}

void GameUIManager::Blink() {
  // An earlier blink is dropped, or its end could hide the image in the middle of the new one.
  Tween::KillAll(blinkImage);
  blinkImage->color = {};
  blinkImage->SetActive(true);
  Tween::Fade(*blinkImage, 0, kBlinkFade).SetUnscaled().OnComplete(this, [this] { blinkImage->SetActive(false); });
}

// Does nothing outside an exploration. The sound is tied to this object and lasts until
// CheckCompleteAni sees the first animation end.
void GameUIManager::ShowWarning(bool showHurry) {
  if (GameManager::Instance().CurrentScene() != Scene::EXPLORE) return;
  SoundManager::Instance().PlayEffect(&Object(), "explore_warning", 1, true);
  Replay(*warningAni1);
  Start(CheckCompleteAni(warningAni1));
  // Hidden explicitly without the hurry, since an earlier warning may have left it showing.
  showHurry ? Replay(*warningAni2) : warningAni2->SetActive(false);
}

Routine GameUIManager::CheckCompleteAni(Ref<UI2DSpriteAnimation> ani) {
  // Waits a frame before the first check, so the animation just started is not judged at once.
  do {
    co_await EndOfFrame();
  } while (ani->isPlaying());
  ani->SetActive(false);
  SoundManager::Instance().StopEffect(&Object());
}

void GameUIManager::StopWarnings() {
  // Only paused: hiding it and stopping the sound stay with CheckCompleteAni, which waits for
  // isPlaying to turn false.
  warningAni1->Pause();
  warningAni2->SetActive(false);
}

}  // namespace vosk
