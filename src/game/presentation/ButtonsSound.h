// Sounds when its button is pressed: the click, or one of `clip` at random.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vosk {

class ButtonsSound : public Component, public PointerHandler {
 public:
  List<std::string> clip;

  void PlaySound();

 private:
  bool TakesPresses() const override { return false; }
  void OnPointerDown(const PointerEvent&) override;
};

}  // namespace vosk
