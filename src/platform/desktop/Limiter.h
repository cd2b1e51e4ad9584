// Turns a mix down for as long as it would pass full scale, as a crowded battle does. A quieter mix is left alone.
#pragma once

#include <span>

namespace vosk {

class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  Limiter(int sampleRate, int sides);

  // The sides are interleaved, and are turned down together.
  void Apply(std::span<float> samples);

 private:
  std::size_t sides;
  float decay;  // of `peak`, each sample frame
  float peak = kCeiling;
};

}  // namespace vosk
