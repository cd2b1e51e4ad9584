// The two buttons that a tap on a standing building brings up: its own action, and the upgrade.
#pragma once

#include <memory>

#include "game/presentation/Indicator.h"
#include "game/town/BuildingData.h"

namespace vosk {

class BuildingUpgradeIndicator : public Indicator {
 public:
  Ref<Text> buildingButtonText;
  Ref<Image> buildingButtonImage;

  void SetData(std::shared_ptr<Building::Data> data);
  // Opens the building's screen, or puts a worker to produce or takes one off.
  void ClickBuilding();
  void ClickUpgrade();
  void Close() override;
  void UpdateTexts() override;

  bool CheckUpgradeAvailable() const;
  // Leads the player to the building that stands in the way of an upgrade.
  void UpgradeFail();

 private:
  bool HasLevelAbove() const;

  std::shared_ptr<Building::Data> buildingData;
};

}  // namespace vosk
