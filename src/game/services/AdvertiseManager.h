// Rewarded videos.
#pragma once

#include <functional>

#include "game/foundation/Singleton.h"

namespace vosk {

// True when the video was watched to its end.
using AdvertiseCompleteCallback = std::function<void(bool)>;

class AdvertiseManager : public Singleton<AdvertiseManager> {
 public:
  // Without a video the player is told, and the callback never runs.
  void ShowRewardVideo(AdvertiseCompleteCallback callback);
};

}  // namespace vosk
