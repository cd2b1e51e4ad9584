/*
 * Init resets the unit and ends a fall still under way. With a trigger object set it hides both
 * pictures until Appear is called; without one the unit appears at once. Appear turns the sprite
 * into the shadow and drops `initFallObj` onto it, and Land, run as the tween completes, hides
 * that object and starts the spawn animation.
 */
#include "game/units/CharacterFallInit.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/presentation/SpriteRendererShadow.h"
#include "game/presentation/UI2DSpriteAnimation.h"

namespace vosk {

COMPONENT(CharacterFallInit, Character) {
  SETTINGS(initFallObj, shadowSprite, initFallPos, initFallDuration, initFallEase);
}

void CharacterFallInit::Init() {
  Reset();
  fall.Kill();
  if (!initTriggerObj) return Appear();
  initTriggerObj->SetActive(true);
  sprite->SetActive(false);
  initFallObj->SetActive(false);
}

void CharacterFallInit::Appear() {
  sprite->SetActive(true);
  initFallObj->SetActive(true);
  // Without frames it has nothing to start playing by itself.
  Animator().frames.clear();
  Animator().Pause();
  if (!IsActive()) return;
  sprite->sprite = shadowSprite;
  initFallObj->SetLocalPosition(initFallPos);
  // Only the local y runs, down to 0, so the x of `initFallPos` holds through the fall.
  fall = Tween::MoveLocalY(*initFallObj, 0, initFallDuration)
             .SetEase(initFallEase)
             .OnComplete(this, &CharacterFallInit::Land);
}

void CharacterFallInit::Land() {
  initFallObj->SetActive(false);
  StartSpawnAnimation();
}

void CharacterFallInit::SetNightMode(bool nightMode, Ref<SceneObject> light) {
  Character::SetNightMode(nightMode, std::move(light));
  if (!nightMode) return;
  // Both are hidden while it waits for its trigger zone.
  initFallObj->GetOrAddComponent<SpriteRendererShadow>();
  sprite->Object().GetOrAddComponent<SpriteRendererShadow>();
}

}  // namespace vosk
