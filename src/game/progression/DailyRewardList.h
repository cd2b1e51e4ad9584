// The rungs of the check-in ladder. A row's focus mark means "claim me next", so the list must not be a focusing one.
#pragma once

#include "game/foundation/Records.h"
#include "game/presentation/CustomList.h"

namespace vosk {

class RewardItemList;
class Text;

class DailyRewardItem : public ListItem<DailyReward> {
 public:
  Ref<RewardItemList> rewardList;
  Ref<Text> dayText;
  Ref<SceneObject> rewardedObj;
  Ref<SceneObject> workerActiveObj;
  Ref<SceneObject> workerRestObj;

  void SetData(const DailyReward& rung) override;
  void ClickItem() override;
};

class DailyRewardList : public CustomList<DailyReward> {};

}  // namespace vosk
