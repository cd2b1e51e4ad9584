#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "platform/Platform.h"
#include "platform/desktop/Speakers.h"
#include "support/GameTest.h"

namespace vosk {

class PresentationTest : public GameTest {
 protected:
  using Names = std::vector<std::string>;

  static PopupManager& Popups() { return PopupManager::Instance(); }
  static GameUIManager& Hud() { return *GameManager::Instance().gameUIManager; }
  static PlayerData& Record() { return GameManager::Instance().GetPlayerData(); }

  static Names OpenPopups() {
    Names names;
    for (const Ref<Popup>& popup : Popups().CurrentPopups()) names.push_back(popup->Object().Name());
    return names;
  }
  static int TimesPlayed(const std::string& clip) {
    return static_cast<int>(std::ranges::count(static_cast<SilentSpeaker&>(*Platform::Get().speaker).played, clip));
  }
  // Builds an object on the canvas and gives its component.
  template <class T>
  Ref<T> Make(const std::string& yaml) {
    return Build(yaml, &Popups().Object())->GetComponent<T>();
  }
};

}  // namespace vosk
