// Makes an object of the world tappable. A finger that left it, or travelled, does not click.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vosk {

class FieldInteractiveObject : public Component, public PointerHandler {
 public:
  Event<> clickEvent;
  Event<> pressEvent;
  float dragDistance = 100;  // pixels
  std::string clickSoundPath;

  template <class Owner, class Method>
  void AddEvent(Owner* owner, Method method) {
    clickEvent.Add(owner, method);
  }
  template <class Method>
  void RemoveEvent(const Tracked* owner, Method method) {
    clickEvent.Remove(owner, method);
  }

 private:
  std::string HandlerName() const override { return clickEvent.handlerName; }
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerExit(const PointerEvent&) override { isDown = false; }
  void OnPointerUp(const PointerEvent& pointer) override;

  bool isDown = false;
  Vec2 downPosition;
};

}  // namespace vosk
