/*
 * Runs one drag from press to release. StartDragResource marks the units that may take the kit.
 * Each frame the listeners under the finger are told, and they call back CharacterOverDragResource
 * to set the target. When no touch is left, EndDragResource clears the marks and, if there is a
 * target and a kit can be spent, heals it. The button starts its cooldown only when a kit was
 * used.
 */
#include "game/battle/DragDropManager.h"

#include "engine/Input.h"
#include "engine/content/Describe.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeployManager.h"
#include "game/battle/DragDropButton.h"
#include "game/battle/DragItemEventListener.h"
#include "game/explore/ExploreManager.h"
#include "game/foundation/Util.h"
#include "game/presentation/GameUIManager.h"
#include "game/rules/GameManager.h"
#include "game/town/TownManager.h"
#include "game/units/Character.h"

namespace vosk {

COMPONENT(DragDropManager, Component) { SETTINGS(hitLayer); }

namespace {

// While the finger carries a kit, it neither pans the town nor steers the party.
void ReserveFinger(bool reserved) {
  if (ExploreManager::HasInstance()) {
    Hud().ShowJoystick(!reserved);
  } else if (TownManager::HasInstance()) {
    TownManager::Instance().PausePan(reserved);
  }
}

}  // namespace

void DragDropManager::StartDragResource(DragDropButton& button, Resource::Type type) {
  ReserveFinger(true);
  // Set before Candidates is called, which chooses the units by it.
  currentDragResource = type;
  dragButton = &button;
  currentDragTargetCharacters = Candidates();
  for (const Ref<Character>& unit : currentDragTargetCharacters) {
    unit->ItemReady(true);
    unit->ItemFocus(false);
  }
  isDrag = true;
}

List<Ref<Character>> DragDropManager::Candidates() const {
  if (currentDragResource == Resource::Type::MECHANIC_KIT) return DeployManager::Instance().GetMechanics();
  // Any kit but the mechanic one goes to characters: the party while exploring, those on the line
  // otherwise.
  if (ExploreManager::HasInstance()) return ExploreManager::Instance().GetCharacters();
  return DeployManager::Instance().GetCharacters();
}

void DragDropManager::OnFrame() {
  if (!isDrag) return;
  if (Input::Get().Touches().empty()) {
    isDrag = false;
    const Ref<DragDropButton> button = std::exchange(dragButton, nullptr);
    if (EndDragResource()) button->StartCool();
    return;
  }

  const Vec2 finger = Camera::Main()->ScreenToWorld(Input::Get().PointerPosition());
  // Everyone there is asked: those who fight hand to hand often share a spot, and one who is whole must not hide the
  // hurt.
  bool overUnit = false;
  for (const Ref<Collider>& collider : OverlapPoint(finger, hitLayer)) {
    const Ref<DragItemEventListener> listener = collider->GetComponent<DragItemEventListener>();
    if (!listener) continue;
    listener->OnPointerEnter();
    // A listener counts even if its unit refuses the kit, so the highlight is cleared only where
    // there is no listener at all.
    overUnit = true;
  }
  if (!overUnit) CharacterOverDragResource(nullptr);
}

void DragDropManager::CharacterOverDragResource(Character* character) {
  // A finger resting on a unit leads here every frame, so an unchanged target returns early.
  if (character == currentDragOverCharacter) return;
  if (currentDragOverCharacter) currentDragOverCharacter->ItemFocus(false);
  currentDragOverCharacter = character;
  if (character) character->ItemFocus(true);
}

bool DragDropManager::EndDragResource() {
  // The exchanges empty the state of the drag at once, so nothing carries over into the next one,
  // whichever way this one ends.
  const Ref<Character> target = std::exchange(currentDragOverCharacter, nullptr);
  const Resource::Type kit = std::exchange(currentDragResource, Resource::Type::NONE);
  Util::Debug("EndDragResource   ", target ? target->Object().Name() : "");
  ReserveFinger(false);
  for (const Ref<Character>& unit : std::exchange(currentDragTargetCharacters, {})) {
    if (unit) unit->ItemReady(false);
  }
  // The target is tested first, because releasing over nothing must not spend a kit.
  if (!target || !GameManager::Instance().UseResource(kit, 1)) return false;

  if (ExploreManager::HasInstance()) {
    ExploreManager::Instance().HealCharacter(*target);
  } else {
    BattleManager::Instance().HealCharacter(*target);
  }
  target->GetHPObj()->ChargeFull();
  return true;
}

}  // namespace vosk
