/*
 * Lists the settings of both controls, lets a button's clicks through only while it is
 * interactable, and has an event trigger take drags only if a drag event has listeners.
 */
#include "engine/ui/Button.h"

#include "engine/content/Describe.h"

namespace vosk {

COMPONENT(Button, Widget) { SETTINGS(onClick, interactable, feedback); }
COMPONENT(EventTrigger, Component) { SETTINGS(onDown, onUp, onExit, onClick, onBeginDrag, onDrag, onEndDrag); }

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick();
}

bool EventTrigger::TakesDrags() const {
  return onBeginDrag.HasListeners() || onDrag.HasListeners() || onEndDrag.HasListeners();
}

std::string EventTrigger::HandlerName() const {
  // The click's name wins over those of press and release.
  for (const EventBase* event : {&onClick, &onDown, &onUp}) {
    if (!event->handlerName.empty()) return event->handlerName;
  }
  return {};
}

}  // namespace vosk
