// Components that blink, outline or mirror a sprite.
#pragma once

#include "engine/tween/Tween.h"

namespace vosk {

class SpriteRenderer;

// Goes back and forth between two colours while enabled, and returns to the first when disabled.
class BlingSprite : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  float duration = 0.5f;
  Color color1;
  Color color2;
  Ease ease = Ease::Default;

 private:
  void OnEnable() override { BlinkTo(true); }
  void OnDisable() override;
  void BlinkTo(bool first);

  Tween tweener;
};

// Lays `sprite` over `syncSprite`: the same picture and facing, one step in front.
class SpriteMirror : public Component {
 public:
  Ref<SpriteRenderer> sprite;  // the object's own when unset
  Ref<SpriteRenderer> syncSprite;

  void SetSyncSprite(SpriteRenderer* mirrored);

 private:
  void OnLateFrame() override;
};

// The flash of a hit.
class BlingGreyscale : public SpriteMirror {};
// The outline of the unit under a dragged kit.
class SpriteRendererSyncer : public SpriteMirror {};

// Outlines its sprite while enabled.
class SpriteOutline : public Component {
 public:
  Color color;
  int outlineSize = 1;

 private:
  void OnEnable() override;
  void OnFrame() override { UpdateOutline(true); }
  void OnDisable() override { UpdateOutline(false); }
  void UpdateOutline(bool on);

  Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace vosk
