// A building in the town. It shows its record's state, posts workers, credits production once a second and answers
// taps. It keeps nothing that is saved, and its object is named after the building's popup.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/town/BuildingData.h"

namespace vosk {

class BuildingIndicator;
class BuildingNameIndicator;
class CharacterWorker;
class Indicator;
class ObjectTweener;
class SpriteRenderer;

class BuildingObject : public Component {
 public:
  Building::Type type = Building::Type::NONE;
  Ref<SpriteRenderer> sprite;
  Ref<ObjectTweener> completeTweener;
  std::string completeSound;
  Ref<SceneObject> blockObj;  // shown until its first level stands
  // Where the workers stand, from the building's position, and their sort order.
  List<Vec2> characterPositionBuild;
  int characterDepthBuild = 0;
  List<Vec2> characterPositionWork;
  int characterDepthWork = 0;
  Vec2 nameIndicatorPos;

  // Does nothing while the camera is on the defence line.
  void UpdateState();
  void ClickEvent();
  // The building's own screen; the farm, the mine and the sawmill have none.
  void OpenPopup();
  // Seconds until its workers have filled the warehouse.
  int RemainTimeFullCharge() const;
  Vec2 GetBuildPosition(int index) const { return Spot(characterPositionBuild, index); }
  Vec2 GetWorkPosition(int index) const { return Spot(characterPositionWork, index); }

  void ShowIndicator(int remain);
  void CloseIndicator();
  void ShowNameIndicator();
  void CloseNameIndicator();

 private:
  void ShowIdle();
  void ShowBusy(int remain, const List<Vec2>& spots, int depth);
  Vec2 Spot(const List<Vec2>& spots, int index) const;
  void PlaceWorkers(const List<Vec2>& spots, int depth);
  void ReturnWorkers(int keep = 0);

  void RestartProduction();
  Routine Produce();
  bool Tick();
  void UpdateProduct();
  float BoostFactor() const;

  bool Owns(const Indicator* marker) const;
  void ClickUnbuilt();
  void ClickFactoryOrder();
  void ShowUpgradeMarker();
  void ShowFinishMarker();

  std::shared_ptr<Building::Data> data;
  Building::State preState = Building::State::NONE;
  Ref<BuildingIndicator> indicator;
  Ref<BuildingNameIndicator> nameIndicator;
  List<Ref<CharacterWorker>> currentWorkers;
  RoutineHandle production;
  bool ticking = false;
};

}  // namespace vosk
