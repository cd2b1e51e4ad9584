/*
 * Rolls rows of an area's drop table and turns them into check point records, and those into
 * rewards. `Draw` does the choosing, and its callers differ in the total they pass: the sum of the
 * rates makes a find certain, a fixed 100 leaves room for nothing. `GetRewardItemData` reads the
 * packed item id, and `GetAutoReward` mixes both kinds of roll.
 */
#include "game/explore/ExploreDrop.h"

#include "engine/core/Random.h"
#include "game/foundation/Util.h"

namespace vosk::ExploreDrop {
namespace {

constexpr float kSearchDuration = 5;
constexpr float kRescueDuration = 8;

// An empty point takes as long to search as a filled one.
CheckPointData Nothing() { return {.getDuration = kSearchDuration}; }

CheckPointData RecordOf(const DropItem& row) {
  return {.type = row.type, .targetItemId = row.itemId, .amount = row.amount, .getDuration = kSearchDuration};
}

// The row at which the running sum of the rates passes a draw below `total`.
CheckPointData Draw(const List<DropItem>& rows, int total) {
  // With rates 30 and 50 and a total of 100, draws 0 to 29 give the first row, 30 to 79 the second
  // and the rest nothing. A row of rate 0 is never chosen.
  int left = Random::Range(0, total);
  for (const DropItem& row : rows) {
    left -= row.rate;
    if (left < 0) return RecordOf(row);
  }
  return Nothing();
}

}  // namespace

CheckPointData GetDropItemData(const ExplorePointData& area, const Types& types) {
  List<DropItem> candidates = area.dropItems;
  candidates.RemoveIf([&](const DropItem& row) { return !types.Contains(row.type); });
  int total = 0;
  for (const DropItem& row : candidates) total += row.rate;
  return Draw(candidates, total);
}

CheckPointData GetDropItemRandomData(const ExplorePointData& area) { return Draw(area.dropItems, 100); }

CheckPointData GetDropItemRandomData(const ExplorePointData& area, const Types& types) {
  const CheckPointData drawn = GetDropItemRandomData(area);
  // The filter comes after the draw, so the chance of the excluded rows goes to nothing instead of
  // to the others.
  return types.Contains(drawn.type) ? drawn : Nothing();
}

CheckPointData GetCharacterData(const ExplorePointData& area) {
  return {.type = CheckPointType::CHARACTER, .targetCharacterId = area.characterId, .getDuration = kRescueDuration};
}

RewardItemData GetRewardItemData(const CheckPointData& data) {
  // An item id such as `3_2` gives id 3 and level 2. Only the cases that need a number parse it.
  const auto number = [&](int part) { return Util::ParseInt(Util::Split(data.targetItemId, '_')[part]).value(); };
  switch (data.type) {
    case CheckPointType::CHARACTER:
      return {RewardType::CHARACTER, data.targetItemId.empty() ? data.targetCharacterId : number(0), 0, 1};
    case CheckPointType::CHARACTER_ITEM: return {RewardType::CHARACTER_ITEM, number(0), number(1), 1};
    case CheckPointType::COIN: return {RewardType::COIN, 0, 0, data.amount};
    case CheckPointType::RESOURCE: return {RewardType::RESOURCE, number(0), 0, data.amount};
    default: return {};
  }
}

List<RewardItemData> GetRewardAvailableItems(const ExplorePointData& area, const Types& types) {
  List<RewardItemData> rewards;
  for (const DropItem& row : area.dropItems) {
    if (row.rate <= 0 || !types.Contains(row.type)) continue;
    const RewardItemData reward = GetRewardItemData(RecordOf(row));
    const auto isAlike = [&](const RewardItemData& other) {
      return other.type == reward.type && other.id == reward.id;
    };
    if (std::ranges::none_of(rewards, isAlike)) rewards.push_back(reward);
  }
  return rewards;
}

List<RewardItemData> GetAutoReward(const ExplorePointData& area) {
  const Types supplies{CheckPointType::COIN, CheckPointType::RESOURCE};
  Types sure = supplies;
  sure.push_back(CheckPointType::CHARACTER_ITEM);

  List<RewardItemData> rewards;
  for (int i = 0; i < area.firstMinDrop; ++i) {
    // With `firstMinDrop` 5 and `minDrop` 3, three sure rolls come first, then two that may give
    // nothing.
    const bool isSure = i < area.minDrop;
    const CheckPointData drawn = isSure ? GetDropItemData(area, sure) : GetDropItemRandomData(area, supplies);
    if (isSure || drawn.type != CheckPointType::NONE) rewards.push_back(GetRewardItemData(drawn));
    // Equipment can come only from a sure roll, so narrowing `sure` is enough to keep it to one.
    if (drawn.type == CheckPointType::CHARACTER_ITEM) sure = supplies;
  }
  return rewards;
}

}  // namespace vosk::ExploreDrop
