// Offers coins or a video for one patient. No screen opens it: the hospital speeds up all of its beds together.
#pragma once

#include "game/foundation/Records.h"
#include "game/presentation/Popup.h"

namespace vosk {

class PopupCoinComplete : public Popup {
 public:
  void SetData(std::shared_ptr<CharacterData> survivor) { data = std::move(survivor); }
  void ClickCoinComplete();
  void FastShowRewardVideo();

 private:
  std::shared_ptr<CharacterData> data;
};

}  // namespace vosk
