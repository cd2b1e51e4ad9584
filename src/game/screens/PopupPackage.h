// The screen of one sale package: what it holds, how long it stays on offer, and the button that takes it.
#pragma once

#include "game/foundation/Records.h"
#include "game/presentation/Popup.h"

namespace vosk {

class RewardItem;
class Text;

class PopupPackage : public Popup {
 public:
  Ref<Text> remainTimeText;
  Ref<Text> descText;
  Ref<Text> nameText;
  List<Ref<RewardItem>> rewardList;
  Ref<Text> coinAmountText;  // a package lists its coins last
  Ref<SceneObject> skipObj;  // shown while the package is not to be offered again today

  void SetData(const SalePackageData& package);
  const SalePackageData& GetData() const { return data; }
  void ClickSkip();
  void Buy();

 private:
  Routine CountDown();
  void ShowSkip();

  SalePackageData data;
  RoutineHandle countdown;
};

}  // namespace vosk
