// Small records that the rules and the screens pass between them by value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/List.h"
#include "game/foundation/Kinds.h"

namespace vosk {

// Seconds from 1970-01-01 00:00 on the local wall clock.
using TimeStamp = std::int64_t;

// A list of shared records; none of them is null.
template <class T>
using SharedList = List<std::shared_ptr<T>>;

// The working records, which join a table row with its saved state.
struct CharacterData;
namespace Building {
struct Data;
}
namespace Quest {
struct Data;
}

struct RewardItemData {
  RewardType type = RewardType::NONE;
  int id = 0;           // by type: a survivor, an item kind, a mechanic model, a skill or a resource
  int level = 0;        // an item's level, a boost's rate or a building booster's seconds
  int amount = 0;       // for a boost, its seconds
  bool active = false;  // a coin row plays its animation

  bool IsBoost() const { return type == RewardType::RESOURCE && id == static_cast<int>(Resource::Type::BOOSTER); }
};

// A row of a shop table, or an offer drawn from one.
struct ShopItemData {
  int refresh = 0;  // the refresh round in which a row of the item table may be drawn
  int id = 0;       // an offer's slot
  ShopItemType type = ShopItemType::NONE;
  SkillType skillType = SkillType::NONE;
  CharacterItemType itemType = CharacterItemType::NONE;
  Resource::Type resourceType = Resource::Type::NONE;
  int itemLevel = 0;  // an item's level, a skill's price step, a boost's rate or a building booster's seconds
  int amount = 0;     // for food, wood and iron, percent of a production cycle; for a boost, its seconds
  int rate = 0;       // chance of being drawn, in percent
  int sale = 0;       // percent
  ShopItemTab tab = ShopItemTab::NONE;

  // In coins, with the discount taken off.
  int GetCost() const;
  std::string GetName() const;
};

struct SalePackageData {
  std::string id;
  std::string name;
  std::string desc;
  List<RewardItemData> rewardDatas;
  int duration = 0;
  int sale = 0;
};

struct DailyReward {
  int day = 0;
  List<RewardItemData> rewards;
};

// A stack of equipment.
struct CharacterItemData {
  CharacterItemType type = CharacterItemType::NONE;
  int level = 0;
  int amount = 0;
};

// A timed batch on offer.
struct ProductTimeData {
  Resource::Type type = Resource::Type::NONE;
  int amount = 0;
  int time = 0;
};

struct BuildingBoosterData {
  int time = 0;
  int amount = 0;
  int maxAmount = 0;  // how many the "max" button spends
};

struct StageSelectData {
  int stage = 0;
  int food = 0;
};

// One page of a hint that frames a control.
struct TutorialPageData {
  std::string targetTransform;  // the control's name path
  std::string message;
};

}  // namespace vosk
