/*
 * Pairs a sprite with a dark copy on a child object, and splits the drawing between them by
 * opposite mask settings. OnCreate finds or makes the copy and sets it up once; OnLateFrame then
 * keeps its picture, order and facing in step.
 */
#include "game/presentation/SpriteRendererShadow.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(SpriteRendererShadow, Component) { SETTINGS(targetSprite, shadowSprite, shadowColor); }

void SpriteRendererShadow::OnCreate() {
  if (!targetSprite) targetSprite = GetComponent<SpriteRenderer>();
  if (!targetSprite) return;
  if (const Ref<SceneObject> child = Object().FindChild("shadow"); child && !shadowSprite) {
    shadowSprite = child->GetComponent<SpriteRenderer>();
  }
  if (!shadowSprite) {
    shadowSprite = SceneObject::Create("shadow", &Object())->AddComponent<SpriteRenderer>();
    // A shadow that was set or found as a child keeps its own material.
    shadowSprite->material = GameManager::Instance().GrayscaleMaterial();
  }

  SceneObject& shadow = shadowSprite->Object();
  shadow.SetParent(&Object());
  shadow.SetLocalPosition({});
  shadow.SetLocalRotation(0);
  shadow.SetLocalScale({1, 1});
  // Draw mode and size are taken once, so later changes to them on the target do not reach the
  // shadow.
  shadowSprite->drawMode = targetSprite->drawMode;
  shadowSprite->size = targetSprite->size;
  shadowSprite->color = {shadowColor, shadowColor, shadowColor, 1};
  shadowSprite->maskInteraction = MaskInteraction::OUTSIDE;
  targetSprite->maskInteraction = MaskInteraction::INSIDE;
  // Gives the shadow its picture right away instead of at the first late frame.
  OnLateFrame();
}

void SpriteRendererShadow::OnLateFrame() {
  if (!targetSprite || !shadowSprite) return;
  shadowSprite->sprite = targetSprite->sprite;
  shadowSprite->sortingOrder = targetSprite->sortingOrder;
  shadowSprite->flipX = targetSprite->flipX;
  shadowSprite->flipY = targetSprite->flipY;
}

}  // namespace vosk
