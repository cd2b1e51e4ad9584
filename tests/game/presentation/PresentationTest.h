// Short ways to the popups, the HUD and the sounds.
#pragma once

#include <algorithm>
#include <string>

#include "engine/content/Content.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "support/RecordTest.h"

namespace vosk {

class PresentationTest : public RecordTest {
 protected:
  static PopupManager& PopupStack() { return PopupManager::Instance(); }

  static int TimesPlayed(const std::string& clip) { return static_cast<int>(std::ranges::count(Played(), clip)); }
  // Builds an object on the canvas and gives its component.
  template <class T>
  Ref<T> Make(const std::string& yaml) {
    return Build(yaml, &PopupStack().Object())->GetComponent<T>();
  }
};

}  // namespace vosk
