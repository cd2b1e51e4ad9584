// A hint of a few pages, each of which frames one control while the game stands still.
#pragma once

#include "game/foundation/Records.h"
#include "game/presentation/Popup.h"

namespace vosk {

class Image;
class MessageTooltip;

class PopupTutorial : public Popup {
 public:
  using Data = TutorialPageData;

  Ref<Image> focusImage;  // the hole in the cover
  Ref<Image> coverImage;
  Ref<MessageTooltip> message;  // its sequence turns the pages, so it must play on real time
  Vec2 messageOffset;

  void SetData(const List<Data>& pages);
  void Next();
  void Close() override;

 private:
  // The control may still be sliding in.
  void OnLateFrame() override { Frame(); }
  void ShowPage();
  void Frame();

  List<Data> datas;
  int currentIdx = 0;
  Ref<SceneObject> target;
};

}  // namespace vosk
