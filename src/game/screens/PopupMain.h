// A small menu that leads into the town or to the shop.
#pragma once

#include "game/presentation/Popup.h"

namespace vosk {

class PopupMain : public Popup {
 public:
  void GamePlay();
  void ClickShop();
};

}  // namespace vosk
