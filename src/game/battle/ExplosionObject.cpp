/*
 * Deals blast damage to each HPObject that enters a trigger, less towards the rim. ExplosionObject
 * times its own trigger, animation and sound, while ExplosionDamage only reacts to its circle.
 * Both use Fade for the distance and Share for rounding down.
 */
#include "game/battle/ExplosionObject.h"

#include "engine/content/Describe.h"
#include "engine/physics/Collider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/units/HPObject.h"

namespace vosk {

COMPONENT(ExplosionObject, Component) {
  SETTINGS(hitCollider, explosionDelay, explosionDuration, maxDamageDistance, minDamage, ani, sound, completeEvent);
}
COMPONENT(ExplosionDamage, Component) { SETTINGS(circleCollider, maxDamageDistance, minDamage, damage); }

namespace {

// 0 up to `full`, 1 at the rim. A blast whose rim lies no farther out does not fade at all.
float Fade(float distance, float full, float rim) {
  // With full at 1 and rim at 3, a distance of 2 gives 0.5. Requiring rim > full keeps the divisor
  // above zero.
  return distance > full && rim > full ? (distance - full) / (rim - full) : 0;
}

int Share(float share, int damage) { return FloorToInt(share * static_cast<float>(damage)); }

}  // namespace

void ExplosionObject::Explosion(int fullDamage) {
  damage = fullDamage;
  // A blast that is still running is stopped and its collider switched off, so a new call starts
  // again from the delay.
  blast.Stop();
  hitCollider->SetEnabled(false);
  SetActive(true);
  if (ani) {
    ani->ResetToBeginning();
    ani->Play();
  }
  if (!sound.empty()) SoundManager::Instance().PlayEffect(sound);
  blast = Start(Blast());
}

Routine ExplosionObject::Blast() {
  co_await Seconds(explosionDelay);
  hitCollider->SetEnabled(true);
  co_await Seconds(explosionDuration);
  hitCollider->SetEnabled(false);
  while (ani && ani->isPlaying()) co_await EndOfFrame();
  SetActive(false);
  completeEvent();
}

void ExplosionObject::OnTriggerEnter(Collider& other) {
  const Ref<HPObject> victim = other.GetComponent<HPObject>();
  if (!victim) return;
  // Measured to the nearest point of the victim's bounds, so a large victim is judged by its
  // closest side.
  const float distance = Distance(Position(), other.Bounds().ClosestPoint(Position()));
  const float fade = Fade(distance, maxDamageDistance, hitCollider->Bounds().width / 2);
  // The part that the fade does not reduce. With damage 100, minDamage 0.25 and fade 0.5, low is
  // 25, and half of the other 75, rounded down to 37, makes 62.
  const int low = Share(minDamage, damage);
  victim->Damage(low + Share(1 - fade, damage - low));
}

void ExplosionDamage::OnTriggerEnter(Collider& other) {
  const Ref<HPObject> victim = other.GetComponent<HPObject>();
  if (!victim) return;
  const float fade = Fade(Distance(Position(), victim->Position()), maxDamageDistance, circleCollider->radius);
  // Here the lost part is what gets rounded down, so damage 100, minDamage 0.25 and fade 0.5 give
  // 100 - 37 = 63.
  victim->Damage(damage - Share(fade, damage - Share(minDamage, damage)));
}

}  // namespace vosk
