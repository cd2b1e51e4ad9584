// A quest as the game works with it: its table row, its rewards and its saved progress.
#pragma once

#include <memory>

#include "game/foundation/GameData.h"
#include "game/foundation/PlayerData.h"

namespace vosk::Quest {

struct Data {
  Data() = default;
  Data(std::shared_ptr<ModelData> model, std::shared_ptr<CurrentData> saved);

  int id = 0;
  std::shared_ptr<ModelData> modelData;
  List<RewardItemData> rewardData;
  std::shared_ptr<CurrentData> currentData;  // the player record's own

  bool IsClaimable() const { return currentData->complete && !currentData->rewarded; }
  // From 0 to 1; a quest that asks for nothing is all done.
  float Progress() const;
  // Negative when this one goes first: those that can be claimed lead, and the rest follow by progress.
  int CompareTo(const Data& other) const;
};

// The order of the quest popup: the natural one, with claimed quests last.
bool IsListedBefore(const std::shared_ptr<Data>& a, const std::shared_ptr<Data>& b);

}  // namespace vosk::Quest
