// Rewarded videos: from the video-ads service when that has one, else from the rewarded-ads client, which always keeps
// one ad loading or loaded. The caller grants the reward. It lives for the whole run.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/foundation/Singleton.h"
#include "platform/Videos.h"

namespace vosk {

// True when the video was watched to its end.
using AdvertiseCompleteCallback = std::function<void(bool)>;

class AdvertiseManager : public Singleton<AdvertiseManager> {
 public:
  std::string rewardPlacementId = "rewardedVideo";
  std::string liveAdUnit;
  std::string testAdUnit;
  List<int> rewardCoin;    // for each view of a term
  int rewardTerm = 21600;  // the seconds for which views are locked once those are used up

  // The callback runs at most once; a later request replaces it. Without a video the player is told instead.
  void ShowRewardVideo(AdvertiseCompleteCallback callback);

  // 0 when a view is allowed now; a term that has passed starts the views over.
  int GetRemainRewardTime();
  // Only while views are left.
  int GetRewardCoin() const;
  int GetAdRemainTime() const;

 private:
  struct Inbox;

  static constexpr float kFirstRetry = 2;
  static constexpr float kLongestRetry = 300;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  // Wraps a handler so that any thread may call it; it then runs in the next frame.
  template <class... Args>
  std::function<void(Args...)> OnMainThread(void (AdvertiseManager::*handler)(Args...));

  void HandleShowResult(VideoAds::Result result);
  void HandleInitialized(std::vector<RewardedAds::Adapter> adapters);
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(std::string error);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(std::string error);
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward(int amount, std::string type);

  void RequestAd();
  Routine RetryLoad(float delay);
  void Answer(bool earned);

  AdvertiseCompleteCallback callback;
  std::shared_ptr<Inbox> inbox;
  std::unique_ptr<RewardedAd> rewardedAd;  // null until the client is ready
  bool isLoading = false;                  // also while a retry waits
  float retryDelay = kFirstRetry;
  double rewardStamp = 0;  // real time since the start; 0 until a reward is earned
};

}  // namespace vosk
