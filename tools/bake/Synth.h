// A small synthesiser that plays the recipes of Sound/effects.yaml. A recipe always gives the same samples.
#pragma once

#include <vector>

#include "Yaml.h"

namespace vosk {

constexpr int kSampleRate = 44100;
// Part of every effect's recipe: change it with the way that recipes are played.
constexpr const char* kSynthVersion = "synth 1\n";

using Samples = std::vector<float>;

// One channel. For use within ReadYaml.
Samples Synthesise(const YAML::Node& recipe);

// Makes a loop of `length` samples: whatever rings on past its end is heard over its start.
Samples FoldIntoLoop(const Samples& samples, size_t length);

// The size of the largest sample.
float Peak(const Samples& samples);

void Amplify(Samples& samples, float gain);

}  // namespace vosk
