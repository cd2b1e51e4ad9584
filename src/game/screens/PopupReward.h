// Shows rewards that have been granted already.
#pragma once

#include <string>

#include "game/foundation/Records.h"
#include "game/presentation/Popup.h"

namespace vosk {

class RewardItemList;
class Text;

class PopupReward : public Popup {
 public:
  struct Data {
    std::string message;
    List<RewardItemData> rewards;
  };

  Ref<Text> messageText;
  Ref<RewardItemList> rewardList;
  Ref<Text> leftOutText;  // what the warehouse had no room for
  Action closeAction;

  // Clears the closing action.
  void SetData(const Data& data);
  // After the rewards have been granted.
  void ShowLeftOut(const List<RewardItemData>& leftOut);
  void SetCompleteAction(Action action) { closeAction = std::move(action); }
  void Close() override;
};

}  // namespace vosk
