// A purse that fills only while a wave is being fought, with the label that shows it.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Text;

class TownBreadManager : public Component {
 public:
  int currentMoney = 0;
  Ref<Text> label;

  void ChargeMoney(int money);
};

}  // namespace vosk
