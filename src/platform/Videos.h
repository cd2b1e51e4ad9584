// The two sources of rewarded videos.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vosk {

// Plays the video of a placement, and reports on the main thread.
class VideoAds {
 public:
  enum class Result { Failed, Skipped, Finished };

  virtual ~VideoAds() = default;
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual void Show(const std::string& placement, std::function<void(Result)> done) = 0;
};

// One video, loaded ahead and used up by showing it.
class RewardedAd {
 public:
  // Any of these may be raised on a thread of the client's own.
  struct Events {
    std::function<void()> loaded;
    std::function<void(std::string error)> failedToLoad;
    std::function<void()> opening;
    std::function<void(std::string error)> failedToShow;
    std::function<void()> closed;
    std::function<void(int amount, std::string type)> earnedReward;
  };

  virtual ~RewardedAd() = default;
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class RewardedAds {
 public:
  struct Adapter {
    std::string name;
    std::string state;
  };

  virtual ~RewardedAds() = default;
  // `done` may run on a thread of the client's own.
  virtual void Initialize(std::function<void(std::vector<Adapter>)> done) = 0;
  virtual std::unique_ptr<RewardedAd> Create(const std::string& unit, RewardedAd::Events events) = 0;
};

}  // namespace vosk
