// The enumerations that the whole game shares. Saves and tables carry their numbers and names, so neither may change.
#pragma once

namespace vosk {

namespace Resource {
enum class Type {
  NONE,
  FOOD,
  WOOD,
  IRON,
  MECHANIC,      // the number of mechanic items owned
  HP_PACK,       // heals at once in the hospital
  HP_KIT,        // dropped on a survivor in battle
  MECHANIC_KIT,  // dropped on a mechanic item in battle
  REPAIR_KIT,    // pays for buildings, and for repairs after a battle
  PRODUCT,       // a bundle of food, wood and iron in the shop
  BOOSTER,
  BUILDING_BOOSTER,
  WORKER,  // the free workers; never stored
  AUTO_TICKET,
  WORKER_EXTEND,
};

constexpr bool IsBasic(Type type) { return type == Type::FOOD || type == Type::WOOD || type == Type::IRON; }
}  // namespace Resource

namespace Building {
// A building's id is the number of its type.
enum class Type { NONE, HQ, FARM, MINE, SAWMILL, WAREHOUSE, HOSPITAL, FACTORY };
enum class State { NONE = 0, BUILDING = 1, COMPLETE = 3, PRODUCING = 4 };
}  // namespace Building

namespace Quest {
enum class Type {
  NONE,
  BUILDING,
  PRODUCE,
  BATTLE_CLEAR,
  KILL_ENEMY,
  COLLECT_CHARACTER,
  EXPLORE_UNLOCK,
  PRODUCE_RESOURCE_RATE,
  BATTLE_COMPLETE,
  EXPLORE_CLEAR,
  BUY_SHOP_ITEM,
  PRODUCE_MECHANIC,
  CRAFT_ITEM,
  DAILY_ALL_CLEAR,
  CHARACTER_LEVELUP,
};
}  // namespace Quest

namespace Cheat {
enum class Type {
  NONE,
  EXPLORE,
  CHARACTER_ALL_UNLOCK,
  TEST_BATTLE,
  ALL_MECHANIC_CHARGE,
  MECHANIC_FREE,
  TEST_WAVE,
  HP_BUFF,
  ATK_BUFF,
};
}  // namespace Cheat

enum class SkillType { NONE, AIR_DROP, PIG, GROUND_FLAME };
enum class DeployType { NONE, CHARACTER, MECHANIC };

// Each of these also goes by a name inside the class that it belongs to.
enum class CharacterItemType { NONE, ATK, HP, CRI };
enum class FaceDirection { NONE, FORWARD, BACK, RIGHT, LEFT };  // FORWARD is down the screen
enum class Side { NONE, PLAYER, ZOMBIE, OBSTACLE };
enum class ObstacleType { NONE, OBSTACLE, TURRET };
enum class RewardType { NONE, COIN, CHARACTER, CHARACTER_ITEM, MECHANIC, SKILL, RESOURCE, BOX, BUILDING_BOOSTER };
enum class ShopItemType { NONE, CHARACTER_ITEM, SKILL, COIN, REPAIR, RESOURCE, BOOST, BUILDING_BOOSTER };
enum class ShopItemTab { NONE, ITEM, REPAIR, RESOURCE, COIN, BUILDING_BOOSTER };
enum class DialogueFocus { LEFT, RIGHT, NONE, ALL };
enum class CheckPointType { NONE, CHARACTER, CHARACTER_ITEM, COIN, TRAP, RESOURCE };

}  // namespace vosk
