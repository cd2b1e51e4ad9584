// The screen that builds or upgrades a building.
#pragma once

#include "game/foundation/Records.h"
#include "game/presentation/Popup.h"

namespace vosk {

class PopupBuilding : public Popup {
 public:
  void SetData(std::shared_ptr<Building::Data> data);
};

}  // namespace vosk
