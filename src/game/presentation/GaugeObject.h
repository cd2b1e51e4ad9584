// A gauge of separate segments.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class GaugeObject : public Component {
 public:
  List<Ref<SceneObject>> gauges;
  Ref<SceneObject> fullObj;

  // From 0 to 1.
  void SetPercent(float percent);
};

}  // namespace vosk
