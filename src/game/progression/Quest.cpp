/*
 * Joins a quest's table row with its saved progress and ranks quests for the lists.
 */
#include "game/progression/Quest.h"

#include "engine/core/Enum.h"

namespace vosk::Quest {
namespace {

// A reward column shorter than the type column counts as 0 from there on.
int At(const List<int>& values, int index) { return values.HasIndex(index) ? values[index] : 0; }

}  // namespace

Data::Data(std::shared_ptr<ModelData> model, std::shared_ptr<CurrentData> saved)
    : id(model->id), modelData(std::move(model)), currentData(std::move(saved)) {
  const ModelData& row = *modelData;
  for (int i = 0; i < row.rewardType.Count(); ++i) {
    // A type name that cannot be parsed becomes NONE, which keeps the rewards in step with the
    // table's columns.
    rewardData.push_back({.type = ParseEnum<RewardType>(row.rewardType[i]).value_or(RewardType::NONE),
                          .id = At(row.rewardId, i),
                          .level = At(row.rewardLevel, i),
                          .amount = At(row.rewardAmount, i)});
  }
}

float Data::Progress() const {
  return modelData->totalStep > 0 ? static_cast<float>(currentData->step) / static_cast<float>(modelData->totalStep)
                                  : 1;
}

int Data::CompareTo(const Data& other) const {
  // If only this quest is claimable the result is 0 - 1 = -1, so it goes first; two claimable ones
  // tie.
  if (IsClaimable() || other.IsClaimable()) return other.IsClaimable() - IsClaimable();
  // The further quest leads: 0.8 against 0.5 gives 0 - 1 = -1.
  return (Progress() < other.Progress()) - (Progress() > other.Progress());
}

bool IsListedBefore(const std::shared_ptr<Data>& a, const std::shared_ptr<Data>& b) {
  if (a->currentData->rewarded != b->currentData->rewarded) return b->currentData->rewarded;
  return a->CompareTo(*b) < 0;
}

}  // namespace vosk::Quest
