/*
 * Gives a unit a box collider for kits and passes the finger's contact on to DragDropManager.
 * Enabling the component switches the box on; disabling it switches the box off and hides the
 * outline.
 */
#include "game/battle/DragItemEventListener.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/battle/DragDropManager.h"
#include "game/presentation/SpriteOverlays.h"
#include "game/rules/GameManager.h"
#include "game/units/Character.h"

namespace vosk {

COMPONENT(DragItemEventListener, Component) { SETTINGS(boxSize, boxOffset); }

void DragItemEventListener::OnEnable() {
  Object().SetLayer(Layers::Get().Index("PlayerItem"));
  // The first enable looks up the unit and makes the box and the outline; later ones reuse them.
  if (!character) {
    character = GetComponentInParent<Character>();
    boxCollider = Object().GetOrAddComponent<BoxCollider>();
    focusObj = Instantiate(GameManager::Instance().GetCharacterItemFocusObj(), Object().Parent());
    focusObj->GetComponent<SpriteRendererSyncer>()->SetSyncSprite(GetComponent<SpriteRenderer>());
  }
  boxCollider->size = boxSize;
  boxCollider->offset = boxOffset;
  boxCollider->SetEnabled(true);
  character->deadEvent.AddOnce(this, &DragItemEventListener::DropTarget);
}

void DragItemEventListener::OnDisable() {
  Focus(false);
  if (boxCollider) boxCollider->SetEnabled(false);
}

void DragItemEventListener::Focus(bool focus) {
  if (focusObj) focusObj->SetActive(focus);
}

void DragItemEventListener::OnPointerEnter() {
  // GetHP is compared with 1 as full, so a unit at 0.99 can still become the target.
  if (!character->Alive() || character->GetHPObj()->GetHP() >= 1) return;
  DragDropManager::Instance().CharacterOverDragResource(character);
}

void DragItemEventListener::DropTarget(Character&) { DragDropManager::Instance().CharacterOverDragResource(nullptr); }

}  // namespace vosk
