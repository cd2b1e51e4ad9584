/*
 * Plays several animations and a colour flash as one effect and holds back its completion until
 * the last has ended. Init counts the parts, each part reports to CompletePart, and
 * CompleteAnimation passes the call on to Effect at zero.
 */
#include "game/battle/HitEffect.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/presentation/SpriteOverlays.h"

namespace vosk {

COMPONENT(HitEffect, Effect) { SETTINGS(bloods, hitEffect, blingEffect, blingSprite, frameColors, framePerSecond); }

void HitEffect::SetColor(Color color) {
  for (Color& frame : frameColors) frame = color.WithAlpha(frame.a);
}

void HitEffect::SetHitSprite(SpriteRenderer* body) {
  if (blingEffect) blingEffect->SetSyncSprite(body);
}

void HitEffect::Init(Vec2 initPosition, Vec2 finishPosition, EffectCompleteAction action) {
  // Three splashes and a spark make 5 with the flash. The count is set before anything starts, so
  // an early finish cannot complete the whole.
  partsLeft = bloods.Count() + (hitEffect ? 1 : 0) + 1;
  Effect::Init(initPosition, finishPosition, std::move(action));
  for (const Ref<EffectSpriteAnimation>& blood : bloods) blood->Init([this] { CompletePart(); });
  if (hitEffect) hitEffect->Init([this] { CompletePart(); });
  Start(Flash());
}

Routine HitEffect::Flash() {
  for (int i = 0; i < frameColors.Count(); ++i) {
    blingSprite->color = frameColors[i];
    co_await Seconds(framePerSecond);
  }
  CompletePart();
}

void HitEffect::CompletePart() {
  --partsLeft;
  CompleteAnimation();
}

void HitEffect::CompleteAnimation() {
  // Calls that come while parts are still running are ignored.
  if (partsLeft <= 0) Effect::CompleteAnimation();
}

}  // namespace vosk
