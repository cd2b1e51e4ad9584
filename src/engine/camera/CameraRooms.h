// The areas that the rig on the same object can be confined to. Until one is entered, the first confines it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace vosk {

struct CameraRoom {
  Rect area;
  float size = 0;  // the camera's size on entering; 0 leaves it
  float duration = 0.8f;
  Ease ease = Ease::InOutSine;
};

class CameraRooms : public Component {
 public:
  List<CameraRoom> rooms;  // an area may be changed at any time
  // The room entered and the one before it, which is -1 at first.
  Event<int, int> onStartedTransition;
  Event<int, int> onFinishedTransition;

  // Glides to the rig's targets inside that room, also when it is the current one. A transition that is under way is
  // dropped and never finishes.
  void EnterRoom(int index);
  int CurrentRoom() const { return current; }

 private:
  void OnLateFrame() override;

  int current = -1;
  int previous = -1;
  bool inTransition = false;
};

}  // namespace vosk
