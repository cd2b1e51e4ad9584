// Routines that bring a label to its text step by step, one step each `delay` seconds.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace vosk {

class Text;

namespace TextEffects {

Routine RevealLines(Ref<Text> label, std::string text, float delay);
// A number too small to count up in whole steps shows random digits meanwhile.
Routine CountUp(Ref<Text> label, int target, float duration, float delay);

}  // namespace TextEffects
}  // namespace vosk
