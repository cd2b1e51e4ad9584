// The seven buildings' working records and their rules: levels, starting and finishing work, the warehouse's caps and
// the hospital's beds. Paying and saving are the game manager's. Nothing finishes by itself: due work waits for a tap.
#pragma once

#include <memory>
#include <string>

#include "game/foundation/Singleton.h"
#include "game/town/BuildingData.h"

namespace vosk {

struct Sprite;

class BuildingManager : public Singleton<BuildingManager> {
 public:
  using Pictures = OrderedMap<Building::Type, const Sprite*>;

  Pictures buildingSprite;
  Pictures buildingPrepareSprite;  // not yet built, or under construction
  Pictures buildingPopupSprite;
  Pictures indicatorSprite;   // the icon that goes with `GetIndicatorName`
  int freeCompleteTime = 60;  // seconds that are finished for nothing
  int coinCompleteTime = 60;  // further seconds for each `coinCompleteCost`
  int coinCompleteCost = 1;
  int advertiseFastTime = 600;  // what a video takes off
  List<int> bedSlots;           // by hospital level
  List<int> bedUseFoods;        // by bed
  int bedWaitSlots = 0;
  List<Building::WareHouseData> warehouseDatas;

  OrderedMap<Building::Type, std::shared_ptr<Building::Data>> buildingDatas;

  void SetData(const GameData& gameData, const PlayerData& playerData);
  // Refreshes their scene objects.
  void UpdateBuildings();
  // These two give null when there is none.
  std::shared_ptr<Building::Data> GetData(Building::Type type) const { return buildingDatas.ValueOr(type); }
  std::shared_ptr<Building::LevelData> GetLevelData(Building::Type type, int level) const;
  SharedList<Building::LevelData> GetLevelList(Building::Type type) const;
  SharedList<Building::Data> GetUpgradingBuildings() const { return InState(Building::State::BUILDING); }
  SharedList<Building::Data> GetProducingBuildings() const { return InState(Building::State::PRODUCING); }

  std::string GetName(Building::Type type) const;
  std::string GetDesc(Building::Type type) const;
  std::string GetIndicatorName(Building::Type type) const;
  // The finished picture when `building` is true.
  const Sprite* GetBuildingSprite(Building::Type type, bool building) const;
  const Sprite* GetBuildingPopupSprite(Building::Type type) const { return buildingPopupSprite.ValueOr(type); }

  // A level that is still being built does not count.
  bool IsBuildingLevel(Building::Type type, int level) const;
  // Whether the headquarters lets another building rise above that level; tells the player when there is none.
  bool UpgradeAvailable(int currentLevel) const;
  bool HqUpgradeAvialable() const;
  // The first building that holds the headquarters back, or null.
  std::shared_ptr<Building::Data> GetNeedUpgradeBuilding() const;

  void StartBuilding(Building::Data& data);
  void StartBuilding(Building::Data& data, const SharedList<CharacterData>& builders);
  void StartProduce(Building::Data& data, const SharedList<CharacterData>& survivors, const ProductTimeData& timeData);
  void StartProduceObstacle(Building::Data& data, const ObstacleModelData& model);
  void StartProduceObstacle(Building::Data& data, const ObstacleModelData& model,
                            const SharedList<CharacterData>& survivors);
  // Both do nothing before the work is due.
  void CompleteBuild(Building::Data& data);
  void CompleteProduce(Building::Data& data);

  int GetCoinCompleteCost(int seconds) const;
  // False when the coins are short.
  bool CoinComplete(Building::Data& data);
  // The reward for a video.
  void FastProcessing(Building::Data& data);
  int GetAdvertiseFastTime() const { return advertiseFastTime; }

  void SetWarehouseData(const SharedList<Building::StorageLevelData>& rows);
  int MaxResource(Resource::Type type) const;
  int MaxMechanic() const { return CurrentWarehouse().mechanic; }

  int GetBedAmount() const;
  int GetTotalBedAmount() const { return bedSlots.back(); }
  int GetWaitSlotAmount() const { return bedWaitSlots; }
  int GetBedUseFood(int index) const;
  // The hospital level that opens that bed; -1 when none does.
  int GetBedSlotLevel(int index) const;
  int GetHealTotalTime(const CharacterData& survivor) const;
  int GetHealRemainTime(const CharacterData& survivor, TimeStamp startTime) const;

 private:
  SharedList<Building::Data> InState(Building::State state) const;
  int SavedLevel(Building::Type type) const;
  void CompleteIfDue(Building::Data& data);
  const Building::WareHouseData& CurrentWarehouse() const;
};

}  // namespace vosk
