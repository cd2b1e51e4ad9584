// Makes the sprite of a unit a place to drop a kit, for as long as it is enabled.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class BoxCollider;
class Character;

class DragItemEventListener : public Component {
 public:
  Vec2 boxSize{0.9f, 1};
  Vec2 boxOffset;

  // Shows or hides the outline.
  void Focus(bool focus);
  // The kit is over the unit, which becomes its target if it is alive and hurt.
  void OnPointerEnter();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void DropTarget(Character& dead);

  Ref<Character> character;
  Ref<BoxCollider> boxCollider;
  Ref<SceneObject> focusObj;
};

}  // namespace vosk
