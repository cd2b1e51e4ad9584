// The shop.
#pragma once

#include "game/presentation/Popup.h"

namespace vosk {

class PopupShop : public Popup {
 public:
  enum class Tab { DEFAULT, REPAIR, ADVERTISE, RESOURCE, COIN };

  // Scrolls to that section.
  void SetTab(Tab tab);
};

}  // namespace vosk
