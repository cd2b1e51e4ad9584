// The hospital's screen: its beds, its queue and the wounded.
#pragma once

#include "game/foundation/Records.h"
#include "game/presentation/Popup.h"

namespace vosk {

class PopupBuildingHospital : public Popup {
 public:
  void SetData(std::shared_ptr<Building::Data> data);
  void UpdateData();
  Ref<SceneObject> GetBedItem(int index) const;
};

}  // namespace vosk
