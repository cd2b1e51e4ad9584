#include "engine/core/Random.h"

#include <random>

namespace vosk::Random {
namespace {

// The standard fixes this generator's numbers, but not those of its distributions, so the ranges are worked out here.
std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) { generator.seed(seed); }

int Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

float Range(float min, float max) {
  const double share = static_cast<double>(generator() >> 40) / ((1 << 24) - 1);
  return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

}  // namespace vosk::Random
