/*
 * Pointer down arms the object and fires the press event at once; pointer up disarms it and
 * decides whether a click follows.
 */
#include "game/presentation/FieldInteractiveObject.h"

#include "engine/content/Describe.h"
#include "game/presentation/SoundManager.h"

namespace vosk {

COMPONENT(FieldInteractiveObject, Component) { SETTINGS(clickEvent, pressEvent, dragDistance, clickSoundPath); }

void FieldInteractiveObject::OnPointerDown(const PointerEvent& pointer) {
  isDown = true;
  downPosition = pointer.position;
  pressEvent();
}

void FieldInteractiveObject::OnPointerUp(const PointerEvent& pointer) {
  // The exchange disarms before any early return, so a second release without a new press cannot
  // click.
  if (!std::exchange(isDown, false) || Distance(pointer.position, downPosition) > dragDistance) return;
  if (!clickEvent.HasListeners()) return;
  SoundManager& sound = SoundManager::Instance();
  clickSoundPath.empty() ? sound.PlayClick(&Object()) : sound.PlayEffect(&Object(), clickSoundPath);
  clickEvent();
}

}  // namespace vosk
