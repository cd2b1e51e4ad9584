/*
 * Sounds as the pointer goes down, not on release, and only if the same object has a button that
 * is enabled and interactable. A direct call of PlaySound skips that test.
 */
#include "game/presentation/ButtonsSound.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/presentation/SoundManager.h"

namespace vosk {

COMPONENT(ButtonsSound, Component) {
  SETTINGS(clip);
  HANDLERS(PlaySound);
}

void ButtonsSound::PlaySound() {
  SoundManager& sound = SoundManager::Instance();
  clip.empty() ? sound.PlayClick() : sound.PlayEffect(clip[Random::Range(0, clip.Count())]);
}

void ButtonsSound::OnPointerDown(const PointerEvent&) {
  const Ref<Button> button = GetComponent<Button>();
  if (button && button->Enabled() && button->interactable) PlaySound();
}

}  // namespace vosk
