// Hurts the unit above it when its box is pressed. The box keeps to the size of the picture that shows.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vosk {

class BoxCollider;
class Character;
class SpriteRenderer;
struct Sprite;

class TouchDamageObject : public Component, public PointerHandler {
 public:
  int touchDamage = 5;
  Ref<SpriteRenderer> sprite;
  Ref<BoxCollider> boxCollider;

  void OnPointerDown(const PointerEvent& event) override;
  std::string HandlerName() const override { return "TouchDamage"; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Character> character;
  const Sprite* preSprite = nullptr;
};

}  // namespace vosk
