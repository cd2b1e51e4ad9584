// The factory's screen, where each family of mechanic items is researched level by level, and owned items are sold.
#pragma once

#include "game/screens/BuildingScreen.h"

namespace vosk {

class DeployObstacleList;
class MechanicObjectList;
class MechanicObjectListItem;
class ResourceListItem;
struct ObstacleCurrentData;
struct ObstacleModelData;

class PopupBuildingFactory : public BuildingScreen {
 public:
  Ref<MechanicObjectList> mechanicList;
  Ref<MechanicObjectListItem> currentSelectItem;
  Ref<Text> currentSelectAtk;
  Ref<Text> currentSelectHp;
  Ref<Text> currentSelectState;
  Ref<SceneObject> obstacleResourceObj;  // the costs; hidden at a family's last level
  Ref<ResourceListItem> woodResourceItem;
  Ref<ResourceListItem> ironResourceItem;
  Ref<ResourceListItem> foodResourceItem;
  Ref<ResourceListItem> workerResourceItem;
  Ref<Text> produceTimeText;
  Ref<Text> buttonText;
  Ref<SceneObject> disableProducingObj;
  Ref<DeployObstacleList> mechanicSellList;
  Ref<Text> currentHasObjstacleText;

  void SetData(std::shared_ptr<Building::Data> data);
  void UpdateData();
  void UpdatePopup() override;
  void SetObstacleData();

  void SelectObstacle(std::shared_ptr<ObstacleModelData> model);
  void ClickProduce();
  void SellMechanic(std::shared_ptr<ObstacleCurrentData> item);

 private:
  // What the button would research; null after the last level.
  std::shared_ptr<ObstacleModelData> NextResearch() const;
  std::string StateText() const;
  // Empty when the research can begin.
  std::string ResearchRefusal() const;
  void ShowCosts(const ObstacleModelData& model);

  std::shared_ptr<ObstacleModelData> currentObstacleData;
};

}  // namespace vosk
