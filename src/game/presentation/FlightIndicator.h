// Markers that fly between the world and the HUD. One that is hidden on its way never arrives.
#pragma once

#include "engine/tween/Tween.h"
#include "game/foundation/Kinds.h"
#include "game/presentation/Indicator.h"

namespace vosk {

class FlightIndicator : public Indicator {
 protected:
  struct Path {
    float duration = 1;
    Ease easeX = Ease::Default;
    Ease easeY = Ease::Default;
  };

  // Runs `action` on arrival, and then closes.
  void Fly(Vec2 from, Vec2 to, Path path, Action action);

 private:
  void OnDisable() override;
};

class ResourceUseIndicator : public FlightIndicator {
 public:
  Ref<Image> resourceImage;
  Ref<Text> resourceText;

  void SetData(Resource::Type type, int use, SceneObject* from, SceneObject* target, Camera* fromCamera,
               Camera* targetCamera, Action action = {});
};

class ChargeCoinIndicator : public FlightIndicator {
 public:
  float durationMin = 0.5f;
  float durationMax = 1;
  Ease easeY = Ease::Default;
  Ease easeX = Ease::Default;

  void SetData(SceneObject* from, SceneObject* target, Camera* fromCamera, Camera* targetCamera, Action action);

 private:
  void OnLateFrame() override;
};

}  // namespace vosk
