// A hint of a few pages, each of which frames one control while the game stands still.
#pragma once

#include "game/foundation/Records.h"
#include "game/presentation/Popup.h"

namespace vosk {

class PopupTutorial : public Popup {
 public:
  using Data = TutorialPageData;

  void SetData(const List<Data>& pages);
};

}  // namespace vosk
