/*
 * Sends the rig on its way into a room and reports the start and the end of the transition.
 */
#include "engine/camera/CameraRooms.h"

#include "engine/camera/CameraRig.h"
#include "engine/content/Describe.h"

namespace vosk {

RECORD(CameraRoom) { SETTINGS(area, size, duration, ease); }
COMPONENT(CameraRooms, Component) { SETTINGS(rooms, onStartedTransition, onFinishedTransition); }

void CameraRooms::EnterRoom(int index) {
  const CameraRoom room = rooms[index];
  CameraRig& rig = *GetComponent<CameraRig>();
  previous = std::exchange(current, index);
  inTransition = true;
  rig.travel = {rig.Center(), {room.duration, room.ease}};
  // A size of zero leaves the view as it is.
  if (room.size > 0) rig.ChangeSize(room.size, room.duration, room.ease);
  onStartedTransition(current, previous);
}

void CameraRooms::OnLateFrame() {
  if (!inTransition || GetComponent<CameraRig>()->travel) return;
  // Cleared before the call, so that a listener may enter the next room from it without that
  // transition being lost.
  inTransition = false;
  onFinishedTransition(current, previous);
}

}  // namespace vosk
