/*
 * Feeds one limiter a tone that is too loud and then a quiet one, checking the level and shape of
 * what comes out.
 */
#include "platform/desktop/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vosk {
namespace {

constexpr int kRate = 8000;

// One second.
std::vector<float> Tone(float level) {
  std::vector<float> samples(kRate);
  for (int i = 0; i < kRate; ++i) samples[i] = level * std::sin(0.2f * static_cast<float>(i));
  return samples;
}

TEST(LimiterTest, TurnsALoudMixDownWithoutFlatteningItAndThenLetsGo) {
  Limiter limiter(kRate, 1);
  std::vector<float> loud = Tone(3);
  limiter.Apply(loud);
  EXPECT_LE(std::ranges::max(loud), 1);
  const std::vector<float> scaled = Tone(Limiter::kCeiling);
  // The first 100 samples, 12.5 ms at this rate, are left for the gain to settle.
  for (int i = 100; i < kRate; ++i) ASSERT_NEAR(loud[i], scaled[i], 0.02f) << i;

  std::vector<float> quiet = Tone(0.5f);
  limiter.Apply(quiet);
  // Exact equality means that the gain is back at one.
  EXPECT_EQ(quiet.back(), Tone(0.5f).back());
}

}  // namespace
}  // namespace vosk
