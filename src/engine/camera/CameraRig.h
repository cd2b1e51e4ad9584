// Moves the camera on its object: after its targets, inside its boundaries and its room, on game time.
#pragma once

#include <optional>

#include "engine/graphics/Camera.h"
#include "engine/tween/Ease.h"

namespace vosk {

class CameraRig : public Component {
 public:
  static constexpr float kUnbounded = 1e6f;

  float smoothTime = 0.15f;  // about how long it lags behind its targets
  // The view stays between these; where it is too large for that, it is centred.
  float leftBoundary = -kUnbounded;
  float rightBoundary = kUnbounded;
  float bottomBoundary = -kUnbounded;
  float topBoundary = kUnbounded;

  Camera& GameCamera() const { return *GetComponent<Camera>(); }

  // It heads for the mean of its targets, weighted by influence, and takes `blendSeconds` to turn to a new one.
  // Without targets it stays where it is.
  void AddTarget(SceneObject* object, Vec2 influence = {1, 1}, float blendSeconds = 0, Vec2 offset = {});
  void RemoveTarget(const SceneObject* object);
  void RemoveAllTargets() { targets.clear(); }
  // Empty when it follows nothing.
  Ref<SceneObject> FirstTarget() const;

  // Where it looks, leaving the shake aside.
  Vec2 Center() const { return Position() - shakeOffset; }
  // At once, as far as its limits allow.
  void MoveTo(Vec2 center);
  void SnapToTargets() { MoveTo(Goal()); }

  // `size` is half the view's height.
  void ChangeSize(float size, float seconds = 0, Ease ease = Ease::InOutSine);
  // Swings `vibrato` times a second by up to `strength` world units, dying away. `randomness` (0..1) is how far each
  // swing may stray from the opposite of the last.
  void Shake(float seconds, Vec2 strength, int vibrato = 10, float randomness = 0.1f);

 private:
  friend class CameraPanZoom;
  friend class CameraRooms;

  struct Target {
    Ref<SceneObject> object;
    Vec2 influence;
    Vec2 offset;
    Vec2 origin;  // where the camera was when the blend began
    float blendSeconds = 0;
    float age = 0;
  };
  struct Bounds {
    Vec2 min;
    Vec2 max;
  };
  struct Progress {
    float seconds = 0;
    Ease ease = Ease::Linear;
    float elapsed = 0;

    bool Done() const { return elapsed >= seconds; }
    float Advance(float delta);
  };
  struct Resize {
    float from = 0;
    float to = 0;
    Progress progress;
  };
  struct Travel {
    Vec2 from;
    Progress progress;
  };
  struct Tremor {
    Vec2 strength;
    int vibrato = 0;
    float randomness = 0;
    Progress progress;
    float angle = 0;
    int swing = -1;
    Vec2 from;
    Vec2 to;
  };

  void OnCameraFrame() override;
  Vec2 Goal() const;
  Bounds Limits() const;
  Vec2 Confined(Vec2 center) const;
  Vec2 AdvanceShake(float delta);

  List<Target> targets;
  std::optional<Resize> resize;
  std::optional<Travel> travel;  // into a new room
  std::optional<Tremor> tremor;
  Vec2 shakeOffset;
};

}  // namespace vosk
