// Controls whose events are bound in content or in code.
#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/Widget.h"

namespace vosk {

// Everything at and below its object is drawn a little smaller and darker while it is held, and grey while it is not
// interactable. A disabled button looks as usual and does nothing.
class Button : public Widget, public PointerHandler {
 public:
  Button() : Widget(Role::Button) {}

  Event<> onClick;
  bool interactable = true;
  bool feedback = true;  // a surface as tall as half the screen never gives any

  bool IsPressed() const { return pressed && interactable; }

  void OnPointerDown(const PointerEvent&) override { pressed = true; }
  void OnPointerUp(const PointerEvent&) override { pressed = false; }
  void OnPointerExit(const PointerEvent&) override { pressed = false; }
  void OnPointerClick(const PointerEvent&) override;
  bool IsControl() const override { return interactable; }
  std::string HandlerName() const override { return onClick.handlerName; }

 protected:
  void OnDisable() override { pressed = false; }

 private:
  bool pressed = false;
};

class EventTrigger : public Component, public PointerHandler {
 public:
  Event<const PointerEvent&> onDown;
  Event<const PointerEvent&> onUp;
  Event<const PointerEvent&> onExit;
  Event<const PointerEvent&> onClick;
  Event<const PointerEvent&> onBeginDrag;
  Event<const PointerEvent&> onDrag;
  Event<const PointerEvent&> onEndDrag;

  void OnPointerDown(const PointerEvent& event) override { onDown(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp(event); }
  void OnPointerExit(const PointerEvent& event) override { onExit(event); }
  void OnPointerClick(const PointerEvent& event) override { onClick(event); }
  bool TakesDrags() const override;
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
  std::string HandlerName() const override;
};

}  // namespace vosk
