/*
 * Turns a YAML recipe into one channel of float samples. Each layer is read and checked, its notes
 * are played one by one and added to a shared mix that grows as needed, and the finished mix then
 * goes through drive, echo, loop folding and levelling, in that order. One random generator with
 * its default seed runs through all layers and notes, which makes the result repeatable. Drawing
 * more or fewer numbers in one note therefore changes the noise in those after it.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <regex>

namespace vosk {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLongest = 30;      // seconds
constexpr double kRelease = 0.004;   // seconds; a note that stopped dead would click
constexpr double kLoopBlend = 0.05;  // seconds over which a loop's end crosses into its start
constexpr double kHighestPitch = 16000;

enum class Wave { Sine, Triangle, Saw, Square, Bell, Metal, Noise, Crackle };

// Frequencies that a note glides through, evenly spaced over its length.
using Glide = std::vector<double>;

struct Wobble {
  double rate = 0, depth = 0;
};

struct Layer {
  Wave wave = Wave::Sine;
  std::vector<Glide> notes;
  double at = 0, every = 0, length = 0, attack = 0, decay = 0, gain = 0;
  Glide low, band, high;
  Wobble vibrato, tremolo;
};

size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// Without this a misspelt key would go unnoticed and its default would be used.
void CheckKeys(const YAML::Node& map, std::initializer_list<std::string_view> known) {
  if (!map.IsMap()) Refuse(map, "expected keys and values");
  for (const auto& entry : map) {
    const std::string key = entry.first.Scalar();
    if (std::ranges::find(known, key) == known.end()) Refuse(entry.first, "unknown key " + key);
  }
}

double ReadNumber(const YAML::Node& map, const std::string& key, double fallback, double most = kLongest) {
  if (!map[key]) return fallback;
  const double value = map[key].as<double>();
  // Written as a negated test so that a NaN, for which every comparison is false, is refused as
  // well.
  if (!(value >= 0 && value <= most)) Refuse(map[key], key + " is out of range");
  return value;
}

// A missing node gives an empty glide, which PlayTone takes as no filter. Zero is refused because
// FrequencyAt divides by these values, and the upper limit stays below half the sample rate, where
// the tangent in Filter::Pass has its pole.
Glide ReadGlide(const YAML::Node& node) {
  if (!node) return {};
  const Glide glide = node.IsSequence() ? node.as<Glide>() : Glide{node.as<double>()};
  if (glide.empty() || !std::ranges::all_of(glide, [](double hertz) { return hertz > 0 && hertz <= kHighestPitch; })) {
    Refuse(node, "expected audible frequencies");
  }
  return glide;
}

double ReadNote(const YAML::Node& node) {
  static const std::regex kNote("([A-G])([#b]?)([0-8])");
  const std::string name = node.Scalar();
  std::smatch parts;
  if (!std::regex_match(name, parts, kNote)) Refuse(node, "expected a note such as C4, F#5 or Bb3");
  // The place of the letter in this string is its semitone above C: D is 2, E is 4, F is 5 and B
  // is 11.
  const int step = static_cast<int>(std::string_view("C D EF G A B").find(name[0]));
  const int semitone = 12 * std::stoi(parts[3]) + step + (parts[2] == "#") - (parts[2] == "b");
  // Semitones are counted from C0, so A4 is 12 * 4 + 9 = 57 and gives 440 Hz. Bb3 is 36 + 11 - 1 =
  // 46, eleven semitones lower, or about 233 Hz.
  return 440 * std::exp2((semitone - 57) / 12.0);
}

Wobble ReadWobble(const YAML::Node& node) {
  // A rate and depth of zero leave both the pitch and the level as they are.
  if (!node) return {};
  if (!node.IsSequence() || node.size() != 2) Refuse(node, "expected [rate, depth]");
  return {node[0].as<double>(), node[1].as<double>()};
}

Layer ReadLayer(const YAML::Node& node, bool isLoop) {
  static const std::map<std::string, Wave> kWaves = {
      {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},     {"square", Wave::Square},
      {"bell", Wave::Bell}, {"metal", Wave::Metal},       {"noise", Wave::Noise}, {"crackle", Wave::Crackle}};
  CheckKeys(node, {"wave", "pitch", "notes", "times", "at", "every", "length", "attack", "decay", "gain", "low", "band",
                   "high", "vibrato", "tremolo"});
  const auto wave = kWaves.find(node["wave"].as<std::string>(""));
  if (wave == kWaves.end()) Refuse(node, "a layer needs a known wave");
  if (!node["length"]) Refuse(node, "a layer needs a length");
  // Noise ignores its frequency, so it alone may do without one. Crackle needs a pitch, which sets
  // how often it clicks.
  if (wave->second != Wave::Noise && !node["pitch"] && !node["notes"]) Refuse(node, "a layer needs a pitch or notes");

  std::vector<Glide> notes;
  if (node["notes"]) {
    for (const YAML::Node& note : node["notes"]) notes.push_back({ReadNote(note)});
  } else {
    // Repeats one glide, with any fraction of `times` dropped. Noise without a pitch gets empty
    // glides here, and each of them still counts as a note to play.
    notes.assign(static_cast<size_t>(ReadNumber(node, "times", 1)), ReadGlide(node["pitch"]));
  }
  return {.wave = wave->second,
          .notes = notes,
          .at = ReadNumber(node, "at", 0),
          .every = ReadNumber(node, "every", 0),
          .length = ReadNumber(node, "length", 0),
          .attack = ReadNumber(node, "attack", 0.002),
          .decay = ReadNumber(node, "decay", isLoop ? 0 : 2.5),
          .gain = ReadNumber(node, "gain", 1),
          .low = ReadGlide(node["low"]),
          .band = ReadGlide(node["band"]),
          .high = ReadGlide(node["high"]),
          .vibrato = ReadWobble(node["vibrato"]),
          .tremolo = ReadWobble(node["tremolo"])};
}

// Moves by ratios rather than by differences, as the ear hears pitch: halfway from 200 to 800 Hz
// is 400. With three frequencies, a progress of 0.75 is place 1.5, midway between the second and
// the third. A single frequency is its own neighbour, so the ratio is 1.
double FrequencyAt(const Glide& glide, double progress) {
  if (glide.empty()) return 0;
  const double place = progress * static_cast<double>(glide.size() - 1);
  const size_t from = static_cast<size_t>(place), to = std::min(from + 1, glide.size() - 1);
  return glide[from] * std::pow(glide[to] / glide[from], place - static_cast<double>(from));
}

// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
 public:
  struct Output {
    double low, band, high;
  };

  explicit Filter(double damping) : damping(damping) {}

  // Carries its state from one sample to the next, so it has to be fed every sample in order, with
  // one Filter for each use. The three outputs always add up to the input: low + damping * band +
  // high.
  Output Pass(double input, double hertz) {
    const double g = std::tan(std::numbers::pi * hertz / kSampleRate);
    const double band = (bandState + g * (input - lowState)) / (1 + g * (g + damping));
    const double low = lowState + g * band;
    // The states change only now, because the lines above need both old values.
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return {low, band, input - damping * band - low};
  }

 private:
  double damping, bandState = 0, lowState = 0;
};

// A saw with its jump rounded off, which keeps high notes from aliasing.
double Saw(double cycles, double step) {
  // Within one step of the jump a parabola bends the line towards the middle: at phase 0 the value
  // is -1 + 1 = 0, and just before phase 1 it is close to 1 - 1 = 0. Both sides meet there instead
  // of leaping from 1 to -1.
  const double phase = cycles - std::floor(cycles);
  if (phase < step) return 2 * phase - 1 + std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return 2 * phase - 1 - std::pow(1 - (1 - phase) / step, 2);
  return 2 * phase - 1;
}

// The wave after `cycles` cycles, advancing by `step` cycles a sample.
double Oscillate(Wave wave, double cycles, double step, double progress, std::minstd_rand& random) {
  const auto chance = [&] { return static_cast<double>(random()) / std::minstd_rand::max(); };
  // Drops a partial at or above half the sample rate, which would fold back as a false lower tone.
  // For a bell at 6000 Hz the partial at 4.02 would be 24120 Hz, above 22050, and stays silent.
  const auto partial = [&](double ratio) { return ratio * step < 0.5 ? std::sin(kTurn * cycles * ratio) : 0; };
  const double ring = 1 - progress;  // a struck thing loses its overtones first
  switch (wave) {
    case Wave::Sine: return partial(1);
    // The arcsine turns the sine into straight lines between plus and minus a quarter turn, and
    // the factor brings them to 1.
    case Wave::Triangle: return std::asin(partial(1)) * 4 / kTurn;
    case Wave::Saw: return Saw(cycles, step);
    // Two saws half a cycle apart cancel each other's slope and leave -1 for the first half and 1
    // for the second.
    case Wave::Square: return Saw(cycles, step) - Saw(cycles + 0.5, step);
    case Wave::Bell: return partial(1) + ring * (0.35 * partial(2) + 0.2 * ring * partial(4.02));
    case Wave::Metal: return partial(1) + 0.7 * partial(1.58) + ring * (0.6 * partial(2.76) + 0.4 * partial(4.11));
    case Wave::Noise: return 2 * chance() - 1;
    // A sample clicks with a probability of `step`, so a pitch of 20 gives about 20 clicks a
    // second, each of random height.
    case Wave::Crackle: return chance() < step ? 2 * chance() - 1 : 0;
  }
  return 0;
}

// One note at full level and without its envelope, so that a layer's gain means the same whatever its filters take.
Samples PlayTone(const Layer& layer, const Glide& pitch, size_t count, std::minstd_rand& random) {
  Samples tone(count);
  // The lower damping makes the band filter ring in a narrow range, while the other two have a
  // gentler edge.
  Filter low(1.2), band(0.4), high(1.2);
  double cycles = 0;
  for (size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double progress = static_cast<double>(i) / static_cast<double>(count);
    const double bend = 1 + layer.vibrato.depth * std::sin(kTurn * layer.vibrato.rate * time);
    const double step = FrequencyAt(pitch, progress) * bend / kSampleRate;
    double value = Oscillate(layer.wave, cycles, step, progress, random);
    // Adding up steps keeps the phase continuous while the pitch glides or wobbles. Multiplying
    // the current frequency by the time would make it jump.
    cycles += step;
    if (!layer.low.empty()) value = low.Pass(value, FrequencyAt(layer.low, progress)).low;
    if (!layer.band.empty()) value = band.Pass(value, FrequencyAt(layer.band, progress)).band;
    if (!layer.high.empty()) value = high.Pass(value, FrequencyAt(layer.high, progress)).high;
    // Tremolo only lowers the level, swinging between 1 and 1 - depth.
    value *= 1 - layer.tremolo.depth * (1 - std::cos(kTurn * layer.tremolo.rate * time)) / 2;
    tone[i] = static_cast<float>(value);
  }
  // A silent tone is left alone, since there is no peak to divide by.
  if (const float peak = Peak(tone); peak > 0) Amplify(tone, 1 / peak);
  return tone;
}

void Mix(const Layer& layer, bool isLoop, std::minstd_rand& random, Samples& mix) {
  // In a loop, a note fades out past its end as it faded in, so one that fills the loop holds steady.
  const double attack = std::max(isLoop ? kLoopBlend : layer.attack, 1.0 / kSampleRate);
  const double release = isLoop ? kLoopBlend : kRelease;
  // For a loop of 2 seconds filled by one note without decay, the tone lasts 2.05 seconds. It
  // rises over the first 0.05 and falls over the last 0.05, which FoldIntoLoop lays over the rise,
  // so the two straight ramps add up to 1.
  const double length = layer.length + (isLoop ? kLoopBlend : 0);
  double at = layer.at;
  for (const Glide& pitch : layer.notes) {
    const Samples tone = PlayTone(layer, pitch, SampleCount(length), random);
    const size_t start = SampleCount(at);
    // Notes may overlap or start together, as in a chord when `every` is 0, so they are added and
    // the mix only ever grows.
    mix.resize(std::max(mix.size(), start + tone.size()));
    for (size_t i = 0; i < tone.size(); ++i) {
      const double time = static_cast<double>(i) / kSampleRate;
      // After the attack the level falls from 1 to 0 along a power curve. A decay of 0, the
      // default in loops, holds it at 1.
      const double level = time < attack ? time / attack : std::pow((length - time) / (length - attack), layer.decay);
      mix[start + i] += static_cast<float>(tone[i] * layer.gain * level * std::min(1.0, (length - time) / release));
    }
    at += layer.every;
  }
}

void AddEcho(Samples& samples, size_t delay) {
  constexpr size_t kRepeats = 4;
  constexpr float kFeedback = 0.25f;
  samples.resize(samples.size() + kRepeats * delay);
  // Has to run from front to back: it reads samples that already hold earlier repeats, so each
  // repeat is a quarter of the one before, 0.25, then 0.0625 and so on. The added length has room
  // for four, and a fifth would be down to 1/1024.
  for (size_t i = delay; i < samples.size(); ++i) samples[i] += kFeedback * samples[i - delay];
}

}  // namespace

Samples Synthesise(const YAML::Node& recipe) {
  CheckKeys(recipe, {"peak", "loop", "drive", "echo", "layers"});
  const size_t loop = SampleCount(ReadNumber(recipe, "loop", 0));
  std::minstd_rand random;
  Samples mix;
  for (const YAML::Node& layer : recipe["layers"]) Mix(ReadLayer(layer, loop > 0), loop > 0, random, mix);
  const float peak = static_cast<float>(ReadNumber(recipe, "peak", 0.5, 0.95));
  // Catches a recipe without sound as well as a peak of 0, before the divisions by Peak(mix)
  // below.
  if (Peak(mix) * peak == 0) Refuse(recipe, "the effect is silent");

  if (const float drive = static_cast<float>(ReadNumber(recipe, "drive", 0)); drive > 0) {
    // Raising the loudest sample to `drive` makes the effect independent of the layers' gains.
    // With a drive of 3 the loudest sample becomes about 0.995 and one half as high about 0.905,
    // so quiet parts come forward.
    Amplify(mix, drive / Peak(mix));
    for (float& sample : mix) sample = std::tanh(sample);
  }
  // The echo repeats the driven sound and comes before the folding, so that repeats past the end
  // of a loop are heard over its start.
  if (const size_t delay = SampleCount(ReadNumber(recipe, "echo", 0)); delay > 0) AddEcho(mix, delay);
  if (loop > 0) mix = FoldIntoLoop(mix, loop);
  // Levelled last, because the echo and the folding both change the peak.
  Amplify(mix, peak / Peak(mix));
  return mix;
}

Samples FoldIntoLoop(const Samples& samples, size_t length) {
  Samples loop(length);
  // The remainder lets a long tail wrap more than once: with a length of 4, sample 9 lands on 1.
  // The length must be above zero, and a sound shorter than it leaves silence at the end.
  for (size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
  return loop;
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Amplify(Samples& samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

}  // namespace vosk
