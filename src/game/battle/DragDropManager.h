// Follows a dragged kit over the units that may take it. Lifting the finger spends one kit on the unit that is
// highlighted, if any, and restores it in full.
#pragma once

#include "engine/scene/Layers.h"
#include "game/foundation/Kinds.h"
#include "game/foundation/Singleton.h"

namespace vosk {

class Character;
class DragDropButton;

class DragDropManager : public Singleton<DragDropManager> {
 public:
  LayerMask hitLayer;

  bool IsDrag() const { return isDrag; }
  const Ref<Character>& Target() const { return currentDragOverCharacter; }

  void StartDragResource(DragDropButton& button, Resource::Type type);
  // Null clears the highlight.
  void CharacterOverDragResource(Character* character);
  // Whether a kit was used.
  bool EndDragResource();

 private:
  void OnFrame() override;

  List<Ref<Character>> Candidates() const;

  bool isDrag = false;
  Resource::Type currentDragResource = Resource::Type::NONE;
  Ref<DragDropButton> dragButton;
  List<Ref<Character>> currentDragTargetCharacters;
  Ref<Character> currentDragOverCharacter;
};

}  // namespace vosk
