// An account that lives in the preferences of this machine, with its achievements and scores.
#pragma once

#include "platform/GameServices.h"

namespace vosk {

// Once the player has accepted, signing in is silent until they sign out.
class LocalAccount final : public Account {
 public:
  bool IsSignedIn() const override;
  void SignInSilently(const Request& request, ServiceAnswer<> done) override;
  void SignIn(const Request& request, ServiceAnswer<> done) override;
  void SignOut(std::function<void()> done) override;
};

class LocalAchievements final : public Achievements {
 public:
  void Load(const std::vector<std::string>& ids, ServiceAnswer<Tally> done) override;
  void Increment(const std::string& id, std::int64_t steps, ServiceAnswer<> done) override;
  void Show(ServiceAnswer<> done) override;
};

class LocalLeaderboards final : public Leaderboards {
 public:
  void LoadScore(const std::string& id, ServiceAnswer<std::int64_t> done) override;
  void Submit(const std::string& id, std::int64_t score, ServiceAnswer<> done) override;
  void Show(ServiceAnswer<> done) override;
};

}  // namespace vosk
