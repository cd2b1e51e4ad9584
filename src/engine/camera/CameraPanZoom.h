// While enabled, lets the player drag, pinch and wheel the rig on the same object. A finger that came down on the
// interface, or before this was enabled, does not count.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class CameraRig;

class CameraPanZoom : public Component {
 public:
  bool allowPan = true;
  bool allowZoom = true;
  // Half the view's height. The player also cannot zoom out beyond the room.
  float minSize = 3.5f;
  float maxSize = 8;

 private:
  struct Finger {
    int id = 0;
    Vec2 start;
    Vec2 position;
  };

  void OnDisable() override;
  void OnCameraFrame() override;
  void TrackFingers();
  void Pan(CameraRig& rig, Vec2 pixels);
  void Glide(CameraRig& rig);
  void Zoom(CameraRig& rig, float factor, Vec2 screenPoint) const;

  List<Finger> fingers;
  Vec2 velocity;
  bool panning = false;
};

}  // namespace vosk
