// The barricades and turrets: their models and research, the items that the player owns, and the pool of their units.
// A family is the levels of one item; they share a `path`.
#pragma once

#include <memory>
#include <string>

#include "game/foundation/GameData.h"
#include "game/foundation/ObjectPooler.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/Singleton.h"

namespace vosk {

class Character;
struct Sprite;

class ObstacleManager : public Singleton<ObstacleManager> {
 public:
  using Model = std::shared_ptr<ObstacleModelData>;
  using Item = std::shared_ptr<ObstacleCurrentData>;

  struct SpriteData {
    std::string path;
    List<const Sprite*> sprites;
  };

  List<SpriteData> spriteDatas;
  float obstacleResourceCost = 1;  // what building on the line costs, as a multiple of the factory's wood and iron
  ObjectPooler<Character> obstaclePooler{"Prefabs/Battle/Object/"};

  // Models. An unknown id gives null.
  void SetModelData(const List<Model>& datas);
  Model GetModelData(int id) const { return obstacleModelDatas.ValueOr(id); }
  List<Model> GetModelDatas() const;
  List<Model> GetCurrentDatas() const { return GetModelDatas(); }
  List<const Sprite*> GetAnimationSprites(const std::string& path) const;
  List<const Sprite*> GetAnimationSprites(int id) const;
  int GetLinePrice(int factoryPrice) const;

  // Research
  bool IsCompleteResearch(const ObstacleModelData& data) const;
  bool IsResearchable(const ObstacleModelData& data) const { return IsCompleteResearch(data); }
  // Each family at its researched level, or at its first.
  List<Model> GetFactoryList() const;
  // `data` itself until that is researched; null after a family's last level.
  Model GetNextResearchData(const Model& data) const;
  List<Model> GetResearchedDatas(ObstacleType type) const;
  // Each family's best level that the factory unlocks, and its first that it does not.
  List<Model> GetProduceAvailableList(int factoryLevel) const;
  // Each family's researched level, and the next if the factory unlocks it.
  List<Model> GetResearchAvailabeDatas(int factoryLevel) const;

  // Owned items: the very records of the save.
  void SetCurrentData(const List<Item>& datas);
  Item GetCurrentData(int id) const { return obstacleCurrentDatas.ValueOr(id); }
  // Those that are whole and not on the line, highest level first.
  List<Item> GetDeployAvailableDatas() const;
  // Asks first.
  void SellMechanicItem(Item data);

  // Their units
  Ref<Character> GetObstacle(const std::string& path);
  // Gives the unit the item's record and numbers, and resets it.
  void SetUpObstacle(Character& obstacle, const Item& item) const;
  void PutObstacle(Character& obstacle);
  // Takes the item off the line; a destroyed one is given up.
  void RemoveDeploy(Character& obstacle);

  // After a battle: the hit points are written back, and then the destroyed items are given up or kept.
  void UpdateData(const CharacterData& data);
  void ClearDestroyed();
  void Repair() { destroyed.clear(); }

 private:
  Model ResearchedModel(const List<Model>& family) const;
  bool Owns(const Item& item) const { return item && GetCurrentData(item->id) == item; }
  void GiveUp(const Item& item);

  OrderedMap<int, Model> obstacleModelDatas;
  OrderedMap<std::string, List<Model>> obstacleUnlockModelDatas;  // the families
  OrderedMap<int, Item> obstacleCurrentDatas;
  List<Item> destroyed;
};

}  // namespace vosk
