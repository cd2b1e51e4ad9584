/*
 * Plays one story strip by running a scroll value from 1 down to 0, then leaves behind a fade. The
 * popup holds that value: on each frame it either moves the bar or, while the scroll is held,
 * reads the bar back. The strip's CutSceneObject reads the same value from its parent popup to set
 * off sounds and choose a caption. SetData has to run before each showing, since it rewinds the
 * value and lowers the guard that Skip raises. The strip's end and the skip button both go through
 * Skip, and CloseBehindFade hands over to the title, the tutorial and the scene's music.
 */
#include "game/progression/PopupCutScene.h"

#include "engine/content/Describe.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/InputWidgets.h"
#include "game/presentation/SoundManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(PopupCutScene, Popup) {
  SETTINGS(cutScenes, scrollBar, scrollArrow, scroll, autoScrollSpeed, pressScrollSpeed);
  HANDLERS(Skip, PressArrow, ReleaseArrow);
}
RECORD(CutSceneObject::ScrollEffect) { SETTINGS(scroll, clip); }
RECORD(CutSceneObject::SubtitleData) { SETTINGS(scrollStart, scrollEnd, textKey); }
COMPONENT(CutSceneObject, Component) {
  SETTINGS(bgmPath, bgmClip, scrollEffects, contentHeight, subtitleDatas, subtitleObj, subtitleText);
}

void PopupCutScene::SetData(int idx) {
  for (int i = 0; i < cutScenes.Count(); ++i) {
    cutScenes[i]->SetActive(i == idx);
    // The strips share one subtitle bar, which a strip skipped before its caption ended leaves up; the new strip shows
    // its own from its next frame on.
    const Ref<CutSceneObject> strip = cutScenes[i]->GetComponent<CutSceneObject>();
    if (strip && strip->subtitleObj) strip->subtitleObj->SetActive(false);
  }
  scrollValue = 1;
  scrollBar->SetValue(scrollValue);
  // Skip raises this and only this line lowers it, so without the reset a second showing could
  // never fade out.
  isClose = false;
  // The last strip may have ended under a finger, whose release never arrived.
  isPressArrow = false;
  scroll->isDown = false;
}

void PopupCutScene::OnFrame() {
  if (scroll->isDown) {
    scrollValue = scrollBar->Value();
  } else {
    // With the header's speeds, a held arrow slows the strip: a frame of 0.02 seconds takes off
    // 0.001 instead of 0.02. The floor of 0 is what Close waits for.
    scrollValue = std::max(scrollValue - (isPressArrow ? pressScrollSpeed : autoScrollSpeed) * Time::Delta(), 0.f);
    scrollBar->SetValue(scrollValue);
  }
  scrollArrow->SetActive(scrollValue > 0);
  Close();
}

// A request to close does nothing while part of the strip is still to come.
void PopupCutScene::Close() {
  if (GetScrollValue() <= 0) Skip();
}

void PopupCutScene::Skip() {
  // OnFrame goes on asking to close while the value stays at 0, and only the first request may
  // start the fade.
  if (std::exchange(isClose, true)) return;
  Hud().FadeOut(Bind(this, &PopupCutScene::CloseBehindFade));
}

void PopupCutScene::CloseBehindFade() {
  const GameManager& game = GameManager::Instance();
  // The base version is named because this class's own Close would only lead back to Skip, which
  // returns at once by now.
  Popup::Close();
  Hud().FadeIn();
  if (game.CurrentScene() == GameManager::Scene::TITLE) Hud().ShowTitle();
  if (TutorialManager::Instance().isTutorial) TutorialManager::Instance().Next();
  SoundManager::Instance().PlayCurrentSceneBGM();
}

void CutSceneObject::OnStart() {
  popup = GetComponentInParent<PopupCutScene>();
  if (!bgmPath.empty()) SoundManager::Instance().PlayBGM(bgmPath);
  if (bgmClip) SoundManager::Instance().PlayBGM(bgmClip);
}

void CutSceneObject::OnFrame() {
  if (!popup) return;
  const float value = popup->GetScrollValue();
  // At most one effect starts in a frame. After a jump down the strip the passed ones follow on
  // the next frames, and scrolling back up replays none, since the index only grows.
  if (scrollEffects.HasIndex(currentEffectIdx) && value <= scrollEffects[currentEffectIdx].scroll) {
    SoundManager::Instance().PlayEffect(scrollEffects[currentEffectIdx++].clip);
  }
  // The pictures carry no words, so the captions tell the story in every language.
  ShowSubtitle(value);
}

void CutSceneObject::ShowSubtitle(float scrollValue) {
  // At a height of 4000 and a scroll value of 0.75, the place is 1000 pixels from the top.
  const float place = (1 - scrollValue) * static_cast<float>(contentHeight);
  // Both ends are exclusive, and where two captions overlap the earlier in the list wins.
  const auto subtitle = std::ranges::find_if(
      subtitleDatas, [&](const SubtitleData& each) { return each.scrollStart < place && place < each.scrollEnd; });
  subtitleObj->SetActive(subtitle != subtitleDatas.end());
  if (subtitle != subtitleDatas.end()) subtitleText->text = TextManager::Get(subtitle->textKey);
}

}  // namespace vosk
