/*
 * Remembers the original colour when enabled, and works out the shown colour from it whenever the
 * filter is applied.
 */
#include "game/presentation/TextGrayscale.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(TextGrayscale, Component) {}

void TextGrayscale::OnEnable() {
  const auto capture = [this]<class T>(Ref<T>& known) {
    // A colour is captured once. Reading it again on a later enable could take the grey for the
    // original.
    if (known) return;
    known = GetComponent<T>();
    if (known) originColor = known->color;
  };
  capture(text);
  capture(image);
  capture(sprite);
  UpdateColor();
}

void TextGrayscale::UpdateColor() {
  // The manager calls again when it applies the stored filter.
  if (!GameManager::HasInstance()) return;
  const GameManager& game = GameManager::Instance();
  const float grey = originColor.Grayscale();
  const Color color = game.ScreenColor() > 0 ? Color{grey, grey, grey, originColor.a} : originColor;
  if (text) text->color = color;
  if (image) image->color = color;
  // A sprite is tinted through its material, so its own colour stays untouched.
  if (sprite) sprite->properties.SetColor("_Color", game.CurrentScreenColor());
}

}  // namespace vosk
