// The game services: sign-in, cloud copies, achievements, leaderboards, sharing and notifications. It lives for the
// whole run, and keeps no copy of what the services know.
#pragma once

#include <memory>
#include <string>

#include "game/foundation/Singleton.h"
#include "platform/GameServices.h"

namespace vosk {

struct PlayerData;
struct Sprite;

class GPManager : public Singleton<GPManager> {
 public:
  struct AchievementsData {
    enum class Type { NONE, KILL_ZOMBIE, STAGE_CLEAR, COLLECT_CHARACTER };

    std::string id;
    Type type = Type::NONE;
  };

  // ---- Sign-in (GPManager.cpp)

  std::string clientId;

  void SetClientId(std::string id) { clientId = std::move(id); }
  bool IsLoginGMS() const;
  // However it ends, the save is loaded and the title goes to the town.
  void SignInGamePlayService();
  void SignInNoSilent();
  void SignOutFlow();

  // ---- Cloud copies (GPManagerSnapshots.cpp). A restore that fails leaves a running game as it was.

  void ShowSaveGame();
  // Restores the one that was played longest.
  void LoadSnapshot();

  // ---- Achievements, leaderboards and sharing (GPManagerSocial.cpp). Totals are sent only when their screen opens.

  List<AchievementsData> achievementsDatas;
  std::string killLeaderboardId;
  std::string stageLeaderboardId;

  void ShowAchievements();
  void ShowLeaderboards();
  void NativeSharing();

  // ---- Notifications, which exist from a pause to the next resume (GPManagerNotifications.cpp)

  bool notiCompleteHeal = false;
  bool notiCompleteUpgrade = false;
  bool notiCompleteProduce = false;
  const Sprite* icon = nullptr;

  void ScheduleNotification();

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;

  Account::Request SignInRequest() const;
  // False, with the sign-in started, while nobody is signed in.
  bool RequireSignIn();
  void SignInFlow();
  void HandleTitleSignIn(const ServiceStatus& status);
  void SignInComplete() { LoadLocalSave(); }
  void LoadLocalSave();

  void HandleChoice(const ServiceStatus& status, const SnapshotChoice& choice);
  void SaveGameData(std::shared_ptr<PlayerData> playerData);
  Routine Commit(Snapshot snapshot, std::shared_ptr<PlayerData> playerData);
  void LoadGameData(const SnapshotMetadata& meta);
  void Restore(const ServiceStatus& status, const Snapshot& snapshot);
  void FailRestore();

  void RaiseAchievements(const ServiceStatus& status, const Tally& steps);

  void Notify(int id, int seconds, std::string text) const;
};

}  // namespace vosk
