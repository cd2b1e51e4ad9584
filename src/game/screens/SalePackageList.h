// The HUD's strip of the packages on offer, each with its countdown.
#pragma once

#include "game/foundation/Records.h"
#include "game/presentation/CustomList.h"

namespace vosk {

class Text;

class SalePackageItem : public ListItem<SalePackageData> {
 public:
  Ref<Text> nameText;
  Ref<Text> remainTimeText;

  void SetData(const SalePackageData& package) override;

 private:
  Routine CountDown();

  RoutineHandle countdown;
};

class SalePackageList : public CustomList<SalePackageData> {};

}  // namespace vosk
