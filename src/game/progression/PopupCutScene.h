// The story's pictures: tall strips that scroll by on their own, with music, effects and subtitles.
#pragma once

#include <string>

#include "game/presentation/Popup.h"

namespace vosk {

class CheckScrollDragging;
class Scrollbar;
class Text;
struct AudioClip;

// It closes, behind a fade, only at the strip's end or by its skip button.
class PopupCutScene : public Popup {
 public:
  List<Ref<SceneObject>> cutScenes;
  Ref<Scrollbar> scrollBar;
  Ref<SceneObject> scrollArrow;
  Ref<CheckScrollDragging> scroll;
  float autoScrollSpeed = 1;  // both in strips a second
  float pressScrollSpeed = 0.05f;

  // 0 is the intro.
  void SetData(int idx);
  // From 1 at the top to 0 at the bottom.
  float GetScrollValue() const { return scrollValue; }
  void Skip();
  void Close() override;
  void PressArrow() { isPressArrow = true; }
  void ReleaseArrow() { isPressArrow = false; }

 private:
  void OnFrame() override;
  void CloseBehindFade();

  float scrollValue = 1;
  bool isClose = false;
  bool isPressArrow = false;
};

// One strip.
class CutSceneObject : public Component {
 public:
  struct ScrollEffect {
    float scroll = 0;
    const AudioClip* clip = nullptr;
  };
  // The scroll is shared out as pixels of `contentHeight`, from the top.
  struct SubtitleData {
    float scrollStart = 0;
    float scrollEnd = 0;
    std::string textKey;
  };

  std::string bgmPath;
  const AudioClip* bgmClip = nullptr;
  List<ScrollEffect> scrollEffects;  // from top to bottom
  int contentHeight = 0;
  List<SubtitleData> subtitleDatas;
  Ref<SceneObject> subtitleObj;
  Ref<Text> subtitleText;

 private:
  void OnStart() override;
  void OnFrame() override;
  void ShowSubtitle(float scrollValue);

  Ref<PopupCutScene> popup;
  int currentEffectIdx = 0;
};

}  // namespace vosk
