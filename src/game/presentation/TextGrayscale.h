// Greys a text or an image, or tints a sprite, while the screen's colour filter is on.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Image;
class SpriteRenderer;
class Text;

class TextGrayscale : public Component {
 public:
  void UpdateColor();

 private:
  void OnEnable() override;

  Ref<Text> text;
  Ref<Image> image;
  Ref<SpriteRenderer> sprite;
  Color originColor;
};

}  // namespace vosk
