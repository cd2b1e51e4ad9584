/*
 * Changes how a sprite renderer looks without owning its picture: a tint that swings between two
 * colours, a copy of another renderer's picture, and an outline set through material properties.
 * The blink is driven by tweens that start one another, the other two by frame callbacks.
 */
#include "game/presentation/SpriteOverlays.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"

namespace vosk {

COMPONENT(BlingSprite, Component) { SETTINGS(spriteRenderer, duration, color1, color2, ease); }
COMPONENT(SpriteMirror, Component) { SETTINGS(sprite, syncSprite); }
COMPONENT(BlingGreyscale, SpriteMirror) {}
COMPONENT(SpriteRendererSyncer, SpriteMirror) {}
COMPONENT(SpriteOutline, Component) { SETTINGS(color, outlineSize); }

void BlingSprite::OnDisable() {
  // Killed first, so that its completion cannot start another blink; the way back to the first
  // colour then takes `duration`.
  tweener.Kill();
  if (spriteRenderer) tweener = Tween::Tint(*spriteRenderer, color1, duration).SetEase(ease);
}

void BlingSprite::BlinkTo(bool first) {
  if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
  if (!spriteRenderer) return;
  tweener.Kill();
  tweener = Tween::Tint(*spriteRenderer, first ? color1 : color2, duration).SetEase(ease);
  // Each tween starts the one to the other colour when it ends, which keeps the blink going.
  tweener.OnComplete(this, [this, first] { BlinkTo(!first); });
}

void SpriteMirror::SetSyncSprite(SpriteRenderer* mirrored) {
  syncSprite = mirrored;
  // Copies at once, so that the old picture is not shown until the next late frame.
  OnLateFrame();
}

void SpriteMirror::OnLateFrame() {
  if (!sprite) sprite = GetComponent<SpriteRenderer>();
  if (!sprite || !syncSprite) return;
  sprite->sprite = syncSprite->sprite;
  sprite->flipX = syncSprite->flipX;
  sprite->sortingOrder = syncSprite->sortingOrder + 1;
}

void SpriteOutline::OnEnable() {
  spriteRenderer = GetComponent<SpriteRenderer>();
  UpdateOutline(true);
}

void SpriteOutline::UpdateOutline(bool on) {
  if (!spriteRenderer) return;
  Material& properties = spriteRenderer->properties;
  properties.SetInt("_Outline", on);
  properties.SetColor("_OutlineColor", color);
  properties.SetInt("_OutlineSize", outlineSize);
}

}  // namespace vosk
