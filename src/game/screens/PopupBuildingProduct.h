// The production screen of the farm, the mine and the sawmill.
#pragma once

#include "game/foundation/Records.h"
#include "game/presentation/Popup.h"

namespace vosk {

class PopupBuildingProduct : public Popup {
 public:
  void SetData(std::shared_ptr<Building::Data> data);
};

}  // namespace vosk
