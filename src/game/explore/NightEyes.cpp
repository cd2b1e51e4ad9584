/*
 * Each late frame shows the eyes only while the owner lives, and derives their offset from the one
 * stored at creation, so that repeated flips never accumulate.
 */
#include "game/explore/NightEyes.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/units/Character.h"

namespace vosk {

COMPONENT(NightEyes, Component) {}

void NightEyes::OnCreate() {
  owner = GetComponentInParent<Character>();
  eyes = GetComponent<SpriteRenderer>();
  place = Object().LocalPosition();
}

void NightEyes::OnLateFrame() {
  eyes->SetEnabled(owner->Alive());
  Object().SetLocalPosition({owner->sprite->flipX ? -place.x : place.x, place.y});
}

}  // namespace vosk
