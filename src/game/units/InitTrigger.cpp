/*
 * Calls `InitTrigger` with `delay` on the `Character` among its parents, which must exist, when
 * something on a `hitLayer` layer enters.
 */
#include "game/units/InitTrigger.h"

#include "engine/content/Describe.h"
#include "engine/physics/Collider.h"
#include "game/units/Character.h"

namespace vosk {

COMPONENT(InitTrigger, Component) { SETTINGS(hitLayer, delay); }

void InitTrigger::OnTriggerEnter(Collider& other) {
  if (IsActive() && hitLayer.Has(other.Object().Layer())) GetComponentInParent<Character>()->InitTrigger(delay);
}

}  // namespace vosk
