/*
 * Shows a text line by line, or a number counting up, with a wait after each step and the full
 * value at the end.
 */
#include "game/foundation/TextEffects.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/foundation/Util.h"

namespace vosk {

Routine TextEffects::RevealLines(Ref<Text> label, std::string text, float delay) {
  for (auto end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) {
    label->text = text.substr(0, end);
    co_await Seconds(delay);
  }
  label->text = text;
}

Routine TextEffects::CountUp(Ref<Text> label, int target, float duration, float delay) {
  // Without a positive delay there are no steps, and the target is shown at once.
  const int steps = delay > 0 ? CeilToInt(duration / delay) : 0;
  for (int i = 0; i < steps; ++i) {
    const float step = delay / duration * static_cast<float>(target);
    // Target 100 over 2 seconds with a delay of 0.5 makes a step of 25: the label shows 0, 25, 50
    // and 75, then 100. Target 2 makes a step of 0.5, so random digits are shown.
    label->text = Util::GroupDigits(step < 1 ? Random::Range(0, 10) : FloorToInt(step * static_cast<float>(i)));
    co_await Seconds(delay);
  }
  label->text = Util::GroupDigits(target);
}

}  // namespace vosk
