// The root of a trip's map: it deals out what the check points hold, and drives the truck in and out.
#pragma once

#include <memory>

#include "game/explore/ExploreDrop.h"
#include "game/presentation/ObjectTweener.h"

namespace vosk {

class ExploreZombieManager;

class ExploreMap : public Component {
 public:
  Rect camRect;
  Ref<SceneObject> checkPointsParent;  // its children mark the places
  Ref<ExploreZombieManager> zombieManager;
  ObjectTweener::Data truckInitTweenData;
  ObjectTweener::Data truckFinishTweenData;
  int lastSpawnId = 0;  // the group that wakes when the last reward has been taken

  void Init();
  int GetTotalCheckPoints() const { return checkPointsParent->ChildCount(); }
  // Empty until the truck sets out.
  const Ref<SceneObject>& GetTruckTransform() const { return truckTransform; }

  void TriggerSpawnZombie(int id);
  void LastTriggerSpawn() { TriggerSpawnZombie(lastSpawnId); }
  void AllTriggerSpawnZombie();

  // Everyone is aboard: the truck leaves, and the clear is recorded.
  void GetInTruckComplete();

 private:
  List<CheckPointData> DrawCheckPoints() const;
  void SetCheckPoints();
  void InitTruck();
  void Drive(const ObjectTweener::Data& way, float cameraBlend, Action arrived);
  void TruckInitComplete();
  void TruckFinishComplete();

  std::shared_ptr<ExplorePointData> exploreData;
  Ref<SceneObject> truckTransform;
  Ref<SceneObject> truckKillobj;  // on only while the truck drives
};

// The zone around the truck, in which the leader boards.
class ExploreTruckObject : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vosk
