// What the campaign player knows of the game. It only looks: whatever changes the game goes through `Hands`.
#pragma once

#include "game/rules/GameManager.h"
#include "game/town/BuildingManager.h"
#include "game/units/CharacterManager.h"

namespace vosk::campaign {

using Survivor = std::shared_ptr<CharacterData>;

inline const GameManager& Rules() { return GameManager::Instance(); }
inline const PlayerData& Record() { return Rules().GetPlayerData(); }
inline int Held(Resource::Type type) { return Rules().GetResource(type); }

inline bool CanPay(int wood, int iron, int food = 0) {
  using enum Resource::Type;
  return Held(WOOD) >= wood && Held(IRON) >= iron && Held(FOOD) >= food;
}

inline const Building::Data& Site(Building::Type type) { return *BuildingManager::Instance().GetData(type); }
inline Building::State StateOf(Building::Type type) { return Site(type).currentData->state; }
inline int LevelOf(Building::Type type) { return Site(type).currentData->EffectiveLevel(); }

// The employed, the hardest hitter first.
inline List<Survivor> Employed() {
  // A copy of the list, so removing and sorting leave the manager's own order alone; the survivors
  // in it are still shared.
  List<Survivor> survivors = CharacterManager::Instance().GetCurrentCharacters();
  survivors.RemoveIf([](const Survivor& one) { return one->currentData->level == 0; });
  std::ranges::stable_sort(survivors, std::greater(), [](const Survivor& one) {
    // Attack over cooldown: 30 every 1.5 seconds gives 20 and ranks above 36 every 2 seconds,
    // which gives 18. The sort is stable, so equals keep the manager's order.
    return static_cast<float>(one->statData.atk) / one->modelData->attackCool;
  });
  return survivors;
}

// Adds up the amounts and not the stacks: a stack of 2 and one of 3 make 5.
inline int ItemsHeld(CharacterItemType type) {
  int count = 0;
  for (const CharacterItemData& stack : Rules().GetCharacterItemDatas(type)) count += stack.amount;
  return count;
}

}  // namespace vosk::campaign
