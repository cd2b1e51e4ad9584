/*
 * Puts a renderer on the shared roster while it is enabled, numbered so that equals draw in a
 * fixed order.
 */
#include "engine/graphics/Renderer.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Graphics.h"

namespace vosk {

COMPONENT(Renderer, Component) { SETTINGS(sortingOrder); }

void Renderer::OnEnable() {
  // Zero means not numbered yet, so switching off and on keeps the first serial.
  if (serial == 0) serial = Graphics::Get().NextSerial();
  seat.Join(Graphics::Get().renderers);
}

}  // namespace vosk
