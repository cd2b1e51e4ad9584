/*
 * Drives a bomb through its fall, its blast and its return to the pool. Init resets what an
 * earlier use may have left and starts a tween that calls ShowFall on the way and Explode at the
 * end. Explode then starts two routines side by side, one for the damage and one for the
 * animation, and whether there is a fire decides which of them calls End.
 */
#include "game/battle/Missile.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ExplosionObject.h"
#include "game/battle/FieldItem.h"
#include "game/battle/Projectile.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/UI2DSpriteAnimation.h"

namespace vosk {

COMPONENT(Missile, Component) {
  SETTINGS(missile, fallHeight, fallDuration, fallEase, shadowSprite, shadowInitAlpha, shadowInitScale,
           shadowTargetScale, explosionAnimation, explosionCollider, explosionDamage, explosionDuration,
           explosionEffect, shakeStrength, fireObj, fireDuration);
}

void Missile::Init(Vec2 position, int damage) {
  explosionDamage->damage = damage;
  // The blast hurts while this collider is on, so it stays off during the fall.
  explosionCollider->SetEnabled(false);
  explosionAnimation->SetActive(false);
  if (fireObj) fireObj->SetActive(false);
  if (shadowSprite) shadowSprite->SetActive(true);
  missile->SetActive(true);
  SetPosition(position);
  SetActive(true);

  // Puts body and shadow in their starting state before the tween's first step.
  ShowFall(0);
  fall = Tween::Custom(this, fallDuration, [this] { return [this](float share) { ShowFall(share); }; })
             .SetEase(fallEase)
             .SetUnscaled(false)
             .OnComplete(this, &Missile::Explode);
}

void Missile::ShowFall(float share) {
  // `share` runs from 0 to 1: with a fallHeight of 10 the body is at 10 at the start, at 7.5 at a
  // share of 0.25 and at 0 on impact.
  missile->SetLocalPosition({0, fallHeight * (1 - share)});
  if (!shadowSprite) return;
  const float scale = Lerp(shadowInitScale, shadowTargetScale, share);
  shadowSprite->Object().SetLocalScale({scale, scale});
  shadowSprite->color = Color().WithAlpha(Lerp(shadowInitAlpha, 1.f, share));
}

void Missile::Explode() {
  BattleManager& battle = BattleManager::Instance();
  if (!explosionEffect.empty()) SoundManager::Instance().PlayEffect(&Object(), explosionEffect);
  // The cargo is taken out of the member, so a reused bomb does not throw it again.
  for (const ItemData& item : std::exchange(items, {})) {
    const Ref<FieldItem> drop = battle.GetItem(item.path);
    // The data goes in before the throw, because the item looks up its type when it is shown.
    drop->SetData(item);
    drop->Init(Position());
  }
  battle.ShakeCam(Position(), shakeStrength);

  missile->SetActive(false);
  if (shadowSprite) shadowSprite->SetActive(false);
  Start(OpenBlast());
  Start(WatchAnimation());
}

Routine Missile::OpenBlast() {
  explosionCollider->SetEnabled(true);
  co_await Seconds(explosionDuration);
  explosionCollider->SetEnabled(false);
  // Without a fire, WatchAnimation ends the bomb; with one, the end comes here after fireDuration,
  // so End is reached by one routine only.
  if (!fireObj) co_return;

  fireObj->Shoot(0.f, explosionDamage->damage, false);
  co_await Seconds(fireDuration);
  End();
}

Routine Missile::WatchAnimation() {
  explosionAnimation->SetActive(true);
  explosionAnimation->ResetToBeginning();
  explosionAnimation->Play();
  while (explosionAnimation->isPlaying()) co_await EndOfFrame();
  explosionAnimation->SetActive(false);
  if (!fireObj) End();
}

void Missile::End() {
  SetActive(false);
  BattleManager::Instance().PutMissile(*this);
}

}  // namespace vosk
