// The factory's screen, where mechanic items are researched.
#pragma once

#include "game/foundation/Records.h"
#include "game/presentation/Popup.h"

namespace vosk {

class PopupBuildingFactory : public Popup {
 public:
  void SetData(std::shared_ptr<Building::Data> data);
};

}  // namespace vosk
