// An image that is drawn only outside the mask it sits under.
#pragma once

#include "engine/ui/Image.h"

namespace vosk {

class InvertedMaskImage : public Image {
 public:
  static constexpr int kStencilNotEqual = 6;

  InvertedMaskImage() { properties.SetInt("_StencilComp", kStencilNotEqual); }
};

}  // namespace vosk
