// The game's chance. The platform seeds it, so that a seed and a script give the same game every time.
#pragma once

#include <cstdint>

namespace vosk::Random {

void Seed(std::uint64_t seed);
// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);
// Both ends are included, in either order.
float Range(float min, float max);

}  // namespace vosk::Random
