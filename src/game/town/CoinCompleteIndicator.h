// The markers over work that is still running: they count it down and offer to end it sooner, for coins, for a video
// or with boosters. They close by themselves when the time is up.
#pragma once

#include <memory>
#include <string>

#include "game/presentation/Indicator.h"
#include "game/town/BuildingData.h"

namespace vosk {

class CoinCompleteIndicator : public Indicator {
 public:
  Ref<Text> remainTimeText;
  Ref<Text> coinCompleteCostText;
  Ref<Text> adViewText;

  virtual void SetData(std::shared_ptr<Building::Data> data);
  // For the hospital's patients instead of a building; only paying does anything then.
  void SetData(int remain);

  void ClickCoinComplete();
  void FastShowRewardVideo();
  void ClickBoosting();
  void Close() override;
  void UpdateTexts() override;

 protected:
  virtual std::string TimeText(int seconds) const;

  std::shared_ptr<Building::Data> buildingData;

 private:
  void Open(int remain);
  Routine CountDown(int remain);
  Routine CoolDownVideo();

  int remainAdTime = 0;
};

// Also has a button for the building's own screen, which can be used while it is being upgraded.
class BuildingCoinCompleteIndicator : public CoinCompleteIndicator {
 public:
  Ref<Text> buildingText;
  Ref<Image> buildingImage;

  using CoinCompleteIndicator::SetData;
  void SetData(std::shared_ptr<Building::Data> data) override;
  void UpdateTexts() override;
  void ClickBuilding();

 private:
  std::string TimeText(int seconds) const override;
};

}  // namespace vosk
