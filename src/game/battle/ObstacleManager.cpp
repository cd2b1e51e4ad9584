/*
 * Holds the table of mechanic items and the items the player owns, and links both to research,
 * deployment and the units on the field. SetModelData and SetCurrentData fill the two stores, and
 * the queries combine them with the research levels in the player data. In battle, SetUpObstacle
 * turns an owned item into a pooled unit, UpdateData takes its health back, and RemoveDeploy
 * returns the unit to the pool. Items that ran out of health wait in `destroyed` until
 * ClearDestroyed gives them up.
 */
#include "game/battle/ObstacleManager.h"

#include "engine/content/Describe.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeployManager.h"
#include "game/battle/GroundAreas.h"
#include "game/battle/Turret.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/units/Character.h"

namespace vosk {

RECORD(ObstacleManager::SpriteData) { SETTINGS(path, sprites); }

COMPONENT(ObstacleManager, Component) { SETTINGS(spriteDatas, obstacleResourceCost); }

namespace {

using Model = ObstacleManager::Model;

// Null while the family is unresearched.
const int* ResearchedLevel(const std::string& path) {
  return GameManager::Instance().GetPlayerData().researchObjects.Find(path);
}

Model FirstRow(const List<Model>& family, auto matches) {
  const auto found = std::ranges::find_if(family, [&](const Model& row) { return matches(*row); });
  return found == family.end() ? nullptr : *found;
}

}  // namespace

// Stores each row twice, by id and in its family by path. A family keeps the order of `datas`, and
// the queries below take the first match or the front row, so rows have to come in rising level
// and unlock level. A family is created together with its first row and so is never empty here.
void ObstacleManager::SetModelData(const List<Model>& datas) {
  obstacleModelDatas.clear();
  obstacleUnlockModelDatas.clear();
  for (const Model& row : datas) {
    obstacleModelDatas[row->id] = row;
    obstacleUnlockModelDatas[row->path].push_back(row);
  }
}

List<Model> ObstacleManager::GetModelDatas() const {
  List<Model> rows;
  for (const auto& [id, row] : obstacleModelDatas) rows.push_back(row);
  return rows;
}

List<const Sprite*> ObstacleManager::GetAnimationSprites(const std::string& path) const {
  const auto found = std::ranges::find(spriteDatas, path, &SpriteData::path);
  return found == spriteDatas.end() ? List<const Sprite*>() : found->sprites;
}

List<const Sprite*> ObstacleManager::GetAnimationSprites(int id) const {
  const Model model = GetModelData(id);
  Util::Debug("ObstacleManager.GetAnimationSprites  ", id, "//", model != nullptr);
  return model ? GetAnimationSprites(model->path) : List<const Sprite*>();
}

int ObstacleManager::GetLinePrice(int factoryPrice) const {
  // Rounds up, so a fraction never lowers the price: a cost factor of 0.5 and a factory price of
  // 25 give 12.5 and so 13.
  return CeilToInt(obstacleResourceCost * static_cast<float>(factoryPrice));
}

bool ObstacleManager::IsCompleteResearch(const ObstacleModelData& data) const {
  const int* level = ResearchedLevel(data.path);
  // Research covers the lower levels too: at level 3, rows 1 to 3 count as complete and row 4 does
  // not.
  return level && *level >= data.level;
}

Model ObstacleManager::ResearchedModel(const List<Model>& family) const {
  const int* level = ResearchedLevel(family.front()->path);
  // Needs the exact level, so the result is null both without research and when the table has no
  // such row.
  return FirstRow(family, [&](const ObstacleModelData& row) { return level && row.level == *level; });
}

List<Model> ObstacleManager::GetFactoryList() const {
  List<Model> rows;
  for (const auto& [path, family] : obstacleUnlockModelDatas) {
    const Model researched = ResearchedModel(family);
    // Each family gives one row: the researched one, or its first as long as there is none.
    rows.push_back(researched ? researched : family.front());
  }
  return rows;
}

// A row that is not researched yet is its own next step. After that comes the first higher level,
// or null at the top of the family and for an unknown path. `data` itself must not be null.
Model ObstacleManager::GetNextResearchData(const Model& data) const {
  const List<Model>* family = obstacleUnlockModelDatas.Find(data->path);
  if (!family) return nullptr;
  if (!IsCompleteResearch(*data)) return data;
  return FirstRow(*family, [&](const ObstacleModelData& row) { return row.level > data->level; });
}

List<Model> ObstacleManager::GetResearchedDatas(ObstacleType type) const {
  List<Model> rows;
  for (const auto& [path, family] : obstacleUnlockModelDatas) {
    const Model researched = ResearchedModel(family);
    if (researched && researched->type == type) rows.push_back(researched);
  }
  return rows;
}

List<Model> ObstacleManager::GetProduceAvailableList(int factoryLevel) const {
  List<Model> rows;
  for (const auto& [path, family] : obstacleUnlockModelDatas) {
    // Finds the border between unlocked and locked rows and lists the row on either side. With
    // unlock levels 1, 3 and 5, a factory level of 3 gives the rows for 3 and 5, a level of 0 only
    // the first and a level of 5 only the last.
    const auto locked = std::ranges::find_if(family, [&](const Model& row) { return row->unlockLevel > factoryLevel; });
    if (locked != family.begin()) rows.push_back(*std::prev(locked));
    if (locked != family.end()) rows.push_back(*locked);
  }
  std::ranges::stable_sort(rows, {}, &ObstacleModelData::unlockLevel);
  return rows;
}

// Lists for each family the researched row and the next one the factory level allows. With level 2
// researched and level 3 unlocked both rows come back; a family with neither adds nothing.
List<Model> ObstacleManager::GetResearchAvailabeDatas(int factoryLevel) const {
  List<Model> rows;
  for (const auto& [path, family] : obstacleUnlockModelDatas) {
    const Model researched = ResearchedModel(family);
    const Model next = FirstRow(family, [&](const ObstacleModelData& row) {
      return row.unlockLevel <= factoryLevel && (!researched || row.level > researched->level);
    });
    if (researched) rows.push_back(researched);
    if (next) rows.push_back(next);
  }
  return rows;
}

void ObstacleManager::SetCurrentData(const List<Item>& datas) {
  obstacleCurrentDatas.clear();
  for (const Item& item : datas) obstacleCurrentDatas[item->id] = item;
}

List<ObstacleManager::Item> ObstacleManager::GetDeployAvailableDatas() const {
  Util::Debug("GetDeployAvailableDatas  ", obstacleCurrentDatas.Count());
  List<Item> items;
  for (const auto& [id, item] : obstacleCurrentDatas) {
    Util::Debug(item->deploy);
    // A deploy mark that the DeployManager does not confirm is stale, and is cleared here so that
    // the item can be placed again. This query therefore changes the items it reads.
    if (!item->deploy.empty() && !DeployManager::Instance().IsDeploy(item->deploy, DeployType::MECHANIC, id)) {
      item->deploy = "";
    }
    // Items without a row in the table are dropped here, which the sort below relies on when it
    // reads their level. Highest levels come first.
    if (item->deploy.empty() && item->currentHp > 0 && GetModelData(item->modelId)) items.push_back(item);
  }
  std::ranges::stable_sort(items, std::greater(), [&](const Item& item) { return GetModelData(item->modelId)->level; });
  return items;
}

void ObstacleManager::SellMechanicItem(Item data) {
  // Worked out before the question is asked, so the sum shown is the sum paid.
  const int price = GameManager::Instance().GetMechanicSellCost(*data);
  const std::string name = TextManager::Get(obstacleModelDatas.at(data->modelId)->name);
  const auto answer = [this, data, price](bool yes) {
    // The item may be lost while the question is open, and must not be paid for then.
    if (!yes || !Owns(data)) return;
    GiveUp(data);
    // The closing question is still on top of the screen that lists the item.
    PopupManager::Instance().UpdateAllPopup();
    GameManager& game = GameManager::Instance();
    game.ChargeCoin(price);
    Hud().UpdateState(game.GetPlayerData());
  };
  PopupManager::Instance().Message(TextManager::Format("sell_mechanic", name, Util::GroupDigits(price)), true,
                                   Bind(this, answer));
}

void ObstacleManager::GiveUp(const Item& item) {
  // Its id may by now belong to a newer item.
  if (Owns(item)) obstacleCurrentDatas.erase(item->id);
  // Keeps ClearDestroyed from giving up the same item a second time.
  destroyed.Remove(item);
  GameManager::Instance().SellMechanicItem(*item);
  GameManager::Instance().UseResource(Resource::Type::MECHANIC, 1);
}

Ref<Character> ObstacleManager::GetObstacle(const std::string& path) {
  return obstaclePooler.Get(path, BattleManager::Instance().battleTransform);
}

// Builds the unit's data from the table row and the owned item, then passes the attack values to a
// turret or damage area if the unit has one. The model id must be in the table. Init comes last,
// when all the data is in place.
void ObstacleManager::SetUpObstacle(Character& obstacle, const Item& item) const {
  const auto data = std::make_shared<CharacterData>(*obstacleModelDatas.at(item->modelId), *item);
  obstacle.SetID(std::to_string(item->id));
  obstacle.SetCharacterData(data);
  obstacle.SetObstacleData(item);
  if (const Ref<Turret> turret = obstacle.GetComponentInChildren<Turret>(true)) turret->SetAttackData(*data);
  if (const Ref<RateDamageCharacter> area = obstacle.GetComponentInChildren<RateDamageCharacter>(true)) {
    area->damage = data->statData.atk;
  }
  obstacle.Init();
}

void ObstacleManager::PutObstacle(Character& obstacle) {
  obstacle.SetActive(false);
  obstaclePooler.Put(&obstacle);
}

// Takes a unit off the field. A living one frees its item for another deployment, while a dead one
// takes the item out of the store and the player data. The unit goes back to the pool in both
// cases, also when the item is no longer owned. It must have been given its item by SetUpObstacle.
void ObstacleManager::RemoveDeploy(Character& obstacle) {
  const Item item = obstacle.GetObstacleData();
  Util::Debug("RemoveDeploy   ", obstacle.Alive(), "//", item->id, "//", Owns(item));
  if (Owns(item)) {
    item->deploy = {};
    if (!obstacle.Alive()) {
      obstacleCurrentDatas.erase(item->id);
      // The item is dealt with here, so ClearDestroyed must not find it later.
      destroyed.Remove(item);
      GameManager::Instance().RemoveMechanic(item->id);
    }
  }
  PutObstacle(obstacle);
}

void ObstacleManager::UpdateData(const CharacterData& data) {
  const Item item = GetCurrentData(data.id);
  Util::Debug("ObstacleManager.UpdateData    ", data.id, "//", item != nullptr);
  if (!item) return;
  // Health above 0 is saved at once. At 0 the item is only noted, once however often it is
  // reported, and stays owned until RemoveDeploy or ClearDestroyed deals with it.
  if (data.currentData->currentHp > 0) {
    item->currentHp = data.currentData->currentHp;
    GameManager::Instance().UpdateMechanicItem(*item);
  } else if (!destroyed.Contains(item)) {
    destroyed.push_back(item);
  }
}

void ObstacleManager::ClearDestroyed() {
  // GiveUp removes from `destroyed` as well, so the loop runs over a list taken out of the member
  // beforehand.
  for (const Item& item : std::exchange(destroyed, {})) GiveUp(item);
}

}  // namespace vosk
