/*
 * Turns a finger drag into a vector for a listener. Press puts the pad under the pointer and
 * starts Drag, which rewrites joystickValue each frame; OnFrame sends that value on, and EndDrag
 * stops the routine and zeroes it.
 */
#include "game/explore/Joystick.h"

#include "engine/Input.h"
#include "engine/content/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/units/Character.h"
#include "game/units/CharacterMove.h"

namespace vosk {

COMPONENT(Joystick, Component) {
  SETTINGS(targetCamera, pad, knob, knobDraggingDistance, joystickSpeed);
  HANDLERS(Press, EndDrag);
}

void Joystick::SetEventListener(Character& player) {
  eventListener.Clear();
  eventListener.Add(player.Move().Get(), &CharacterMove::SetSpeed);
}

Vec2 Joystick::Pointer() const {
  const Ref<Camera> camera = targetCamera ? targetCamera : GetComponentInParent<Canvas>()->camera;
  return camera->ScreenToWorld(Input::Get().PointerPosition());
}

void Joystick::Press() {
  pad->SetPosition(Pointer());
  pad->SetActive(true);
  dragging.Stop();
  dragging = Start(Drag(Pointer()));
}

Routine Joystick::Drag(Vec2 initPosition) {
  while (true) {
    const Vec2 joystickPosition = MoveTowards(initPosition, Pointer(), knobDraggingDistance);
    // With the defaults of 100 and 0.5, a drag of 50 units gives a length of 0.25, and one of 100
    // or more gives 0.5.
    joystickValue = (joystickPosition - initPosition) / knobDraggingDistance * joystickSpeed;
    knob->SetPosition(joystickPosition);
    co_await EndOfFrame();
  }
}

void Joystick::EndDrag() {
  dragging.Stop();
  joystickValue = {};
  if (pad) pad->SetActive(false);
}

}  // namespace vosk
