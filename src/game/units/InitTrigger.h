// The zone that wakes the unit above it, which lies in wait until then.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vosk {

class InitTrigger : public Component {
 public:
  LayerMask hitLayer;
  float delay = 0;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vosk
