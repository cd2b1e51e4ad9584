// The rolls on an area's drop table: what its check points hold, and what an automatic trip brings.
#pragma once

#include <string>

#include "game/foundation/GameData.h"

namespace vosk {

// What one check point holds.
struct CheckPointData {
  CheckPointType type = CheckPointType::NONE;
  int targetCharacterId = 0;
  std::string targetItemId;  // as `DropItem::itemId`
  int amount = 0;
  float getDuration = 0;  // how long the leader must stand there
};

namespace ExploreDrop {

using Types = List<CheckPointType>;

// The sure roll: the rates of the rows of those types are weights. Empty only when they have none.
CheckPointData GetDropItemData(const ExplorePointData& area,
                               const Types& types = {CheckPointType::CHARACTER_ITEM, CheckPointType::COIN});
// The percent roll, over all rows; what their rates leave of 100 is empty.
CheckPointData GetDropItemRandomData(const ExplorePointData& area);
// The same, and a row of another type is empty too.
CheckPointData GetDropItemRandomData(const ExplorePointData& area, const Types& types);
// The rescue of the area's survivor.
CheckPointData GetCharacterData(const ExplorePointData& area);

// Of type NONE for an empty point or a trap.
RewardItemData GetRewardItemData(const CheckPointData& data);
// One of each kind, whatever its level.
List<RewardItemData> GetRewardAvailableItems(const ExplorePointData& area, const Types& types);
// At most one piece of equipment, and never a survivor.
List<RewardItemData> GetAutoReward(const ExplorePointData& area);

}  // namespace ExploreDrop
}  // namespace vosk
