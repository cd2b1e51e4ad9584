// Small components that watch the player's finger.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vosk {

class Camera;
class Character;
class Effect;

// Tells whether a scroll view is being held.
class CheckScrollDragging : public Component, public PointerHandler {
 public:
  bool isDown = false;

 private:
  bool IsControl() const override { return false; }
  void OnPointerDown(const PointerEvent&) override { isDown = true; }
  void OnPointerExit(const PointerEvent&) override { isDown = false; }
  void OnPointerUp(const PointerEvent&) override { isDown = false; }
};

// Reveals `showObj` after `showCount` taps within `checkTime` seconds.
class TimeCountButton : public Component {
 public:
  int showCount = 5;
  float checkTime = 1;
  Ref<SceneObject> showObj;

  void ClickButton();

 private:
  Routine CountTaps();

  int currentClick = 0;
  RoutineHandle window;
};

using TouchEvent = Event<Vec2>;

// Turns each press on its area into one point of the world.
class TouchControl : public Component {
 public:
  Ref<Camera> battleCam;
  Ref<Effect> touchEffect;
  TouchEvent eventListener;

  // From now on the points go to that unit alone, which walks there.
  void SetEventListener(Character* player);
  void Touch() { isPress = true; }
  void TouchEnd() { isPress = false; }

 private:
  void OnFrame() override;

  bool isPress = false;
};

}  // namespace vosk
