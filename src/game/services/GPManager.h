// The game services: sign-in, cloud copies, achievements, leaderboards, sharing and notifications.
#pragma once

#include <string>

#include "game/foundation/Singleton.h"

namespace vosk {

class GPManager : public Singleton<GPManager> {
 public:
  std::string clientId;

  // However it ends, the save is loaded and the title goes to the town.
  void SignInGamePlayService();
  void SignInNoSilent();
  void SignOutFlow();
  bool IsLoginGMS() const;
  void ShowSaveGame();
  void ShowLeaderboards();
  void ShowAchievements();
  void NativeSharing();
};

}  // namespace vosk
