// The daily check-in: the ladder of days, the streak, and the box that a full ladder opens.
#pragma once

#include <string>

#include "game/foundation/Records.h"
#include "game/presentation/Popup.h"

namespace vosk {

class DailyRewardList;
class Image;
class Text;
class UI2DSpriteAnimation;

class PopupDailyCheck : public Popup {
 public:
  Ref<Image> rewardCountGaugeImage;
  Ref<Text> rewardCountText;
  Ref<DailyRewardList> rewardList;
  Ref<UI2DSpriteAnimation> boxAni;
  Ref<SceneObject> boxReadyObj;  // shown while the box can be opened

  void Open(Vec2 position) override;
  void UpdatePopup() override;
  void Close() override;
  // Claims the next rung, whichever row was tapped.
  void ClickReward(const DailyReward& data);
  void ClickTotalReward();

 private:
  void ShowStreak(int count);
  void SetTotalReady(bool ready);
  Routine OpenBox();

  std::string shownDay;
  int currentCount = 0;  // the rungs claimed when the ladder was drawn
  int totalCount = 0;
  bool isTotalReady = false;
};

}  // namespace vosk
