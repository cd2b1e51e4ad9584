// Without a network of advertisers, both sources of videos play the game's own clip.
#pragma once

#include "platform/Videos.h"

namespace vosk {

class HouseVideoAds final : public VideoAds {
 public:
  bool IsReady(const std::string& placement) const override;
  void Show(const std::string& placement, std::function<void(Result)> done) override;
};

class HouseRewardedAds final : public RewardedAds {
 public:
  void Initialize(std::function<void(std::vector<Adapter>)> done) override;
  std::unique_ptr<RewardedAd> Create(const std::string& unit, RewardedAd::Events events) override;
};

}  // namespace vosk
