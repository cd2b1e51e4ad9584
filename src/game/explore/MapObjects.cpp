/*
 * Implements the map's gates, obstacles, kill zones and wall boxes. The two LeaderZone classes get
 * their timing from that base. CharacterInteractive keeps a list of the gates in contact, and each
 * change to it goes through CheckActing, which stops the current work and starts again on the
 * oldest contact.
 */
#include "game/explore/MapObjects.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/battle/Weapon.h"
#include "game/foundation/Util.h"
#include "game/units/Character.h"

namespace vosk {

COMPONENT(ExploreInteractiveItem, LeaderZone) { SETTINGS(getDuration); }
COMPONENT(CharacterInteractive, Component) {}
COMPONENT(ExploreObstacleObject, LeaderZone) { SETTINGS(getDuration); }
COMPONENT(KillCharacter, Component) {}
COMPONENT(MapWallObject, Component) { SETTINGS(spriteRenderer, boxCollider, colliderHeight); }

Routine ExploreInteractiveItem::CheckInteracting() {
  ring.Show(Object(), getDuration);
  co_await Countdown(getDuration);
  ring.Close();
}

void ExploreInteractiveItem::CompleteActing() const { Util::Debug("CompleteActing"); }

void CharacterInteractive::OnCollisionEnter(Collider& other) {
  const auto item = other.GetComponent<ExploreInteractiveItem>();
  if (!item) return;
  currentInteractives.push_back(item);
  CheckActing();
}

void CharacterInteractive::OnCollisionExit(Collider& other) {
  const auto item = other.GetComponent<ExploreInteractiveItem>();
  if (item && currentInteractives.Remove(item)) CheckActing();
}

void CharacterInteractive::CheckActing() {
  acting.Stop();
  // A stopped Act never reaches its own unlock, so the weapon is released here when no gate is
  // left.
  if (currentInteractives.empty()) return LockWeapon(false);
  acting = Start(Act(currentInteractives.front()));
}

Routine CharacterInteractive::Act(Ref<ExploreInteractiveItem> item) {
  co_await EndOfFrame();
  LockWeapon(true);
  // On the gate, so that it runs to its end, and takes its ring down, when this routine is stopped.
  const RoutineHandle countdown = item->Start(item->CheckInteracting());
  while (countdown.IsRunning()) co_await EndOfFrame();
  LockWeapon(false);
  item->CompleteActing();
}

void CharacterInteractive::LockWeapon(bool lock) const {
  const auto character = GetComponent<Character>();
  // There may be no Character on this object, or no weapon in its hands; then there is nothing to
  // lock.
  if (character && character->CurrentWeapon()) character->CurrentWeapon()->SetIsLock(lock);
}

void KillCharacter::OnTriggerEnter(Collider& other) {
  if (const auto victim = other.GetComponent<HPObject>()) victim->Dead(DamageType::NORMAL);
}

void MapWallObject::OnCreate() {
  // References from the settings win; only unset ones are looked up, and a missing collider is
  // added.
  if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
  if (!boxCollider) boxCollider = Object().GetOrAddComponent<BoxCollider>();
}

void MapWallObject::OnFrame() {
  if (!spriteRenderer || !spriteRenderer->sprite || !boxCollider) return;
  const bool isSimple = spriteRenderer->drawMode == DrawMode::SIMPLE;
  const Vec2 drawn = isSimple ? spriteRenderer->sprite->Bounds().Size() : spriteRenderer->size;
  // A picture drawn 2 by 3 with a colliderHeight of 1 gets a box of 2 by 4, whose offset of 2 puts
  // its bottom edge on the pivot.
  boxCollider->size = {drawn.x, drawn.y + colliderHeight};
  boxCollider->offset = {0, boxCollider->size.y / 2};
}

}  // namespace vosk
