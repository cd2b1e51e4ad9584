/*
 * Registers the inverted mask image for content without settings of its own.
 */
#include "game/presentation/InvertedMaskImage.h"

#include "engine/content/Describe.h"

namespace vosk {

COMPONENT(InvertedMaskImage, Image) {}

}  // namespace vosk
