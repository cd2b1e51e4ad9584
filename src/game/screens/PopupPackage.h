// The screen of one sale package.
#pragma once

#include "game/foundation/Records.h"
#include "game/presentation/Popup.h"

namespace vosk {

class PopupPackage : public Popup {
 public:
  void SetData(const SalePackageData& package);
  const SalePackageData& GetData() const { return data; }

 private:
  SalePackageData data;
};

}  // namespace vosk
