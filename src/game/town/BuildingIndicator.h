// The markers that stand at a building for as long as its state lasts.
#pragma once

#include <memory>
#include <string>

#include "game/presentation/Indicator.h"
#include "game/town/BuildingData.h"

namespace vosk {

class Button;
struct Sprite;

// What a building is busy with, and for how much longer.
class BuildingIndicator : public Indicator {
 public:
  Ref<Text> remainText;
  Ref<Image> stateImage;
  Ref<SceneObject> completeObj;  // takes the icon's place when the time is up
  Ref<Button> button;
  const Sprite* buildingSprite = nullptr;  // also for a factory order
  const Sprite* upgradingSprite = nullptr;
  const Sprite* producingSprite = nullptr;
  const Sprite* healingSprite = nullptr;

  // Counts down from `remain` without looking at the clock again.
  void SetRemain(std::shared_ptr<Building::Data> data, int remain);
  // Shows how many survivors work there in place of a time.
  void SetProducing(std::shared_ptr<Building::Data> data);
  // Replaces whatever a tap did before.
  void SetClickEvent(Action action);

 private:
  const Sprite* StateIcon() const;
  void Show(const std::string& text, bool complete);
  Routine CountDown(int remainTime);

  std::shared_ptr<Building::Data> buildingData;
  RoutineHandle countdown;
};

class BuildingNameIndicator : public Indicator {
 public:
  Ref<Text> nameText;

  void SetData(const std::string& name, int level);
};

}  // namespace vosk
