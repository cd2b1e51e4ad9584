// The floating joystick of a trip: it appears where the finger comes down, and tells its listener its value every
// frame.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Camera;
class Character;
class Image;

using JoystickEvent = Event<Vec2>;

class Joystick : public Component {
 public:
  Ref<Camera> targetCamera;  // its canvas's when unset
  Ref<Image> pad;
  Ref<SceneObject> knob;
  float knobDraggingDistance = 100;
  float joystickSpeed = 0.5f;  // the length of the value at a full drag
  JoystickEvent eventListener;

  // From now on it steers this unit alone.
  void SetEventListener(Character& player);
  void Press();
  void EndDrag();
  Vec2 Value() const { return joystickValue; }

 private:
  void OnFrame() override { eventListener(joystickValue); }
  // A hidden joystick never hears of the release, and would run on when it is shown again.
  void OnDisable() override { EndDrag(); }

  Vec2 Pointer() const;
  Routine Drag(Vec2 initPosition);

  RoutineHandle dragging;
  Vec2 joystickValue;
};

}  // namespace vosk
