// Lets the leader of a trip pick up the coins that zombies drop.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

struct ItemData;

class CharacterItem : public Component {
 public:
  void GetItem(const ItemData& item);
};

}  // namespace vosk
