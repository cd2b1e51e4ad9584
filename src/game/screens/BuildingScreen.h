// What the buildings' own screens share: the title and the way to the upgrade. These screens show, check, ask and
// call; the rules change the record.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "game/foundation/Records.h"
#include "game/presentation/Popup.h"

namespace vosk {

class Text;

// "Lv.3"
std::string LevelLabel(int level);
// Why the headquarters holds something back.
std::string NeedHigherHqText();

struct ResourcePrice {
  Resource::Type type = Resource::Type::NONE;
  int amount = 0;
};

// A line for each price that the player cannot pay, empty when all are met. Every price after the first brings its
// own line break.
std::string ShortfallText(std::initializer_list<ResourcePrice> prices);

class BuildingScreen : public Popup {
 public:
  Ref<Text> titleText;
  Ref<Text> descText;  // optional
  Ref<SceneObject> upgradeDisable;
  Ref<Text> upgradeReasonText;  // on the cover, so that the grey button says why before it is tapped

  void ClickUpgrade();

 protected:
  // Keeps the building and shows its name, that level and its description.
  void ShowBuilding(std::shared_ptr<Building::Data> data, int level);
  // Also covers the button at the last level, and while an upgrade runs.
  void AllowUpgrade(bool allowed);
  // What stands in the way of a next level that exists.
  virtual std::string UpgradeCondition() const { return NeedHigherHqText(); }

  std::shared_ptr<Building::Data> buildingData;

 private:
  bool IsUpgrading() const;
  std::string UpgradeRefusal() const;
};

}  // namespace vosk
