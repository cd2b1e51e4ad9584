// The production screen of the farm, the mine and the sawmill: survivors go to work and come off it one tap at a time,
// or take on a timed batch together.
#pragma once

#include "game/screens/BuildingScreen.h"
#include "game/screens/WorkerSlots.h"

namespace vosk {

class Image;
class ProductTimeList;
class ResourceListItem;

class PopupBuildingProduct : public BuildingScreen, public WorkerSlots {
 public:
  Ref<Image> buildingImage;
  Ref<Text> producingTimeText;
  Ref<Text> workRemainTime;
  Ref<ResourceListItem> resourceItem;
  Ref<SceneObject> workObject;  // while somebody works
  Ref<SceneObject> restObject;  // while nobody does
  Ref<SceneObject> producingDisable;

  // The batches, in seconds. One of `minTime` or less earns the benefit; from `maxTime` on there is a penalty.
  Ref<ProductTimeList> productTimeList;
  List<int> productTimes;
  int minTime = 600;
  int defaultTime = 3600;
  int maxTime = 108000;
  float maxBenefitRate = 0.5f;
  float maxPenaltyRate = 0.3f;

  void SetData(std::shared_ptr<Building::Data> data);
  void UpdatePopup() override;
  void ClickProduce();

  void ProduceCharacter(std::shared_ptr<CharacterData> survivor);
  void RemoveProduceCharacter(std::shared_ptr<CharacterData> survivor);
  void SelectCharacter(std::shared_ptr<CharacterData> survivor);
  void UnSelectCharacter(std::shared_ptr<CharacterData> survivor);

  void UpdateTimeList();
  int CalculateProductAmount(int time) const;
  void SelectProductTime(const ProductTimeData& option);

 private:
  void UpdateProduceCover();
  Routine ShowRemainTime();

  ProductTimeData currentSelectTime;
  RoutineHandle countdown;
};

}  // namespace vosk
