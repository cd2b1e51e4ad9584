// The panel that spends the player's boosters on a running build or factory order. Boosters only bring the finish
// nearer: work that they make due still waits for its tap.
#pragma once

#include <memory>

#include "game/presentation/CustomList.h"
#include "game/presentation/Indicator.h"
#include "game/town/BuildingData.h"

namespace vosk {

class BuildingBoosterList : public CustomList<BuildingBoosterData> {
 public:
  using Data = BuildingBoosterData;
};

class BuildingBoosterItem : public ListItem<BuildingBoosterData> {
 public:
  Ref<Text> timeText;
  Ref<Text> amountText;
  Ref<SceneObject> maxButtonObj;
  Ref<Text> maxAmountText;

  void SetData(const BuildingBoosterData& newData) override;
  void ClickMax();
};

class BuildingBoosterIndicator : public Indicator {
 public:
  Ref<Text> remainTimeText;
  Ref<BuildingBoosterList> list;
  // The frame grows with the list; the heights are those of the template.
  Ref<SceneObject> listRT;
  Ref<SceneObject> borderRT;
  float listDefaultHeight = 0;
  float borderDefaultHeight = 0;

  void SetData(std::shared_ptr<Building::Data> data);
  // After one booster, its row offers to spend as many more as fit into the time left.
  void ClickBoostingItem(const BuildingBoosterData& row) { Spend(row.time, 1, row.time); }
  void ClickBoostingItemMax(const BuildingBoosterData& row) { Spend(row.time, row.maxAmount, 0); }
  void Close() override;

 private:
  void Spend(int time, int amount, int offerMaxOf);
  void UpdateData();
  void UpdateList(int remain);
  Routine CountDown(int remain);
  void SetBorderSize();

  std::shared_ptr<Building::Data> buildingData;
  int currentClickTime = 0;
};

}  // namespace vosk
