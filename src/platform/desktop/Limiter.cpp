#include "platform/desktop/Limiter.h"

#include <algorithm>
#include <cmath>

namespace vosk {
namespace {

// Long beside a wave of the deepest sound, so that the gain follows loudness and not the wave.
constexpr float kRecoverySeconds = 0.4f;

}  // namespace

Limiter::Limiter(int sampleRate, int sides)
    : sides(sides), decay(std::exp(-1 / (kRecoverySeconds * static_cast<float>(sampleRate)))) {}

void Limiter::Apply(std::span<float> samples) {
  for (; samples.size() >= sides; samples = samples.subspan(sides)) {
    const std::span<float> frame = samples.first(sides);
    peak = std::max(peak * decay, kCeiling);
    for (const float sample : frame) peak = std::max(peak, std::abs(sample));
    for (float& sample : frame) sample *= kCeiling / peak;
  }
}

}  // namespace vosk
