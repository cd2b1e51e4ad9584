// A scrolling strip of the story.
#pragma once

#include "game/presentation/Popup.h"

namespace vosk {

class PopupCutScene : public Popup {
 public:
  // 0 is the intro.
  void SetData(int idx);
};

}  // namespace vosk
