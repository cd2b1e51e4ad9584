// Turns the tunes of Sound/Music into seamless Ogg loops, and the recipes of Sound/effects.yaml into WAV clips.
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "Bake.h"
#include "Synth.h"

namespace vosk {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Part of every tune's recipe: change it with the way that tunes are played.
constexpr const char* kMusicVersion = "music 1\n";
// The samples of the channels alternate, so counts of frames are multiplied by this to get counts
// of samples.
constexpr size_t kMusicChannels = 2;
// All tunes are equally loud, and leave room for the effects.
constexpr float kMusicLoudness = 0.085f;
// The ceiling for a tune's highest peak; it wins over the common loudness when the two disagree.
constexpr float kMusicPeak = 0.8f;

// A scratch folder in which outside programs work on one tune.
class Studio {
 public:
  explicit Studio(fs::path tune) : tune(std::move(tune)) {
    // mkdtemp writes the real name over the Xs in place, so the string has to be writable and is
    // the folder's path afterwards.
    std::string pattern = fs::temp_directory_path() / "vosk-bake-XXXXXX";
    if (!mkdtemp(pattern.data())) throw BakeError(pattern, "cannot be created");
    folder = pattern;
  }
  // The destructor deletes the folder, so a copy would pull it away from under the other.
  Studio(const Studio&) = delete;
  ~Studio() {
    // Takes an error code because an exception from a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  std::string File(const char* name) const { return folder / name; }

  // Returns what the program printed.
  std::string Run(std::vector<std::string> command) const {
    // These pointers lead into the strings of `command`, which is taken by value to be writable
    // and stays alive through the spawn. The list must end in a null.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = File("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output goes to a file, so the child cannot block on a full pipe while it is waited for.
    // Standard error is joined second, since it copies what standard output is at that moment.
    // Each run starts the log afresh.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // Returns the error number itself instead of setting errno.
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw BakeError(tune, fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

    int status = 0;
    // A status of 0 means a normal exit with code 0; other codes and death by a signal both count
    // as failure.
    if (waitpid(child, &status, 0) != child || status != 0) {
      throw BakeError(tune, fmt::format("{} failed: {}", command[0], ReadFile(log)));
    }
    return ReadFile(log);
  }

 private:
  fs::path tune, folder;
};

// Finds how long a MIDI file of one tempo plays, in whole beats: its tracks run a few ticks over.
class MidiTimer {
 public:
  explicit MidiTimer(std::string midi) : bytes(std::move(midi)) {}

  double Seconds() {
    // Skips the header's tag (4 bytes), its length (4) and the format (2), to reach the number of
    // tracks.
    position = 10;
    const size_t tracks = Number(2), ticksPerBeat = Number(2);
    size_t ticks = 0;
    for (size_t i = 0; i < tracks; ++i) ticks = std::max(ticks, TrackTicks());
    // Rounds to the nearest beat. With 480 ticks a beat, 3845 ticks give (3845 + 240) / 480 = 8
    // beats, which last 4 seconds at the default tempo.
    const size_t beats = (ticks + ticksPerBeat / 2) / ticksPerBeat;
    return static_cast<double>(beats * microsecondsPerBeat) / 1e6;
  }

 private:
  // The highest byte comes first: 01 e0 gives 480. `at` throws if the file ends too early.
  size_t Number(int size) {
    size_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(position++));
    return value;
  }

  // Seven bits a byte, with the top bit set on all but the last: 83 60 gives 3 * 128 + 96 = 480.
  size_t VariableNumber() {
    for (size_t value = 0;;) {
      const size_t byte = Number(1);
      value = value << 7 | (byte & 0x7f);
      if (byte < 0x80) return value;
    }
  }

  size_t TrackTicks() {
    constexpr size_t kMeta = 0xff, kTempo = 0x51, kProgram = 0xc0, kPressure = 0xd0;
    position += 4;
    const size_t size = Number(4), end = position + size;
    size_t ticks = 0;
    while (position < end) {
      ticks += VariableNumber();
      // Each event is read as beginning with its own status byte. The lower half of it is the
      // channel, which plays no part here.
      const size_t status = Number(1), kind = status & 0xf0;
      if (status != kMeta) {
        // Program changes and channel pressure carry one byte of data, the other channel events
        // two.
        position += kind == kProgram || kind == kPressure ? 1 : 2;
        continue;
      }
      const size_t type = Number(1), length = VariableNumber();
      if (type == kTempo) {
        // The last tempo read holds for the whole tune; without one it stays at half a second a
        // beat.
        microsecondsPerBeat = Number(3);
      } else {
        position += length;
      }
    }
    return ticks;
  }

  std::string bytes;
  size_t position = 0, microsecondsPerBeat = 500000;
};

// Takes a tune from ABC to MIDI, to raw floats, to a levelled loop and to Ogg, with the files in
// between kept in a Studio that goes away on success and on failure alike.
std::string PlayTune(const fs::path& tune) {
  const Studio studio(tune);
  const std::string midi = studio.File("tune.mid"), raw = studio.File("tune.raw"), ogg = studio.File("tune.ogg");
  const std::string rate = std::to_string(kSampleRate);

  // A bar of the wrong length is only a warning to abc2midi, but it puts the voices out of step.
  const std::string report = studio.Run({"abc2midi", tune, "-o", midi});
  // npos is the largest size_t, so the minimum is the first complaint of either kind, or npos if
  // there is none.
  const size_t complaint = std::min(report.find("Error"), report.find("Warning"));
  if (complaint != std::string::npos) {
    throw BakeError(tune, report.substr(complaint, report.find('\n', complaint) - complaint));
  }
  if (!fs::exists(midi)) throw BakeError(tune, "holds no tune");
  const size_t frames = static_cast<size_t>(std::lround(MidiTimer(ReadFile(midi)).Seconds() * kSampleRate));

  studio.Run({"fluidsynth", "-niq", "-r", rate, "-T", "raw", "-O", "float", "-F", raw, kSoundFont, midi});
  const std::string played = ReadFile(raw);
  Samples samples(played.size() / sizeof(float));
  // Copied rather than cast, as the bytes of a string need not be aligned for floats.
  std::memcpy(samples.data(), played.data(), samples.size() * sizeof(float));
  // Must come before the levels are used as divisors below.
  if (frames == 0 || Peak(samples) < 1e-4f) throw BakeError(tune, "is silent");

  samples = FoldIntoLoop(samples, frames * kMusicChannels);
  // Loudness is the root of the mean square. A tune with a loudness of 0.02 and a peak of 0.4
  // would need a gain of 4.25, but gets 0.8 / 0.4 = 2 to stay below the ceiling.
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  const float loudness = static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
  Amplify(samples, std::min(kMusicLoudness / loudness, kMusicPeak / Peak(samples)));

  WriteFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
  // Raw samples have no header, so sox is told their format, rate and channels. -R makes it
  // repeatable: the same samples give the same file.
  studio.Run({"sox", "-R", "-t", "f32", "-r", rate, "-c", std::to_string(kMusicChannels), raw, "-C", "4", ogg});
  return ReadFile(ogg);
}

// 16 bits, one channel.
std::string Wav(const Samples& samples) {
  std::string wav;
  const auto put = [&](size_t value, int size) {
    // The lowest byte goes first, as WAV wants. Negative samples work too: -32767 is written as 01
    // 80.
    for (int i = 0; i < size; ++i) wav += static_cast<char>(value >> 8 * i);
  };
  wav += "RIFF";
  // The size of all that follows this field: 4 for WAVE, 24 for the format, 8 for the head of the
  // data, then the samples. 100 samples give 236.
  put(36 + 2 * samples.size(), 4);
  wav += "WAVEfmt ";
  put(16, 4);  // the size of the format
  put(1, 2);   // plain samples
  put(1, 2);   // channels
  put(kSampleRate, 4);
  put(2 * kSampleRate, 4);  // bytes a second
  put(2, 2);                // bytes a sample
  put(16, 2);               // bits a sample
  wav += "data";
  put(2 * samples.size(), 4);
  // Samples have to lie between -1 and 1; only two bytes are kept, so larger ones would wrap
  // around.
  for (const float sample : samples) put(static_cast<size_t>(std::lround(sample * 32767)), 2);
  return wav;
}

}  // namespace

void BakeMusic(Bake& bake) {
  const std::vector<fs::path> tunes = bake.Sources("Sound/Music", ".abc");
  // Tunes can be played side by side because each has a Studio, and so a folder, of its own.
  ParallelFor(tunes.size(), [&](size_t i) {
    bake.Produce(fs::path(bake.NameOf(tunes[i])).replace_extension(".ogg"), kMusicVersion + ReadFile(tunes[i]),
                 [&] { return PlayTune(tunes[i]); });
  });
}

void BakeEffects(Bake& bake) {
  for (const fs::path& file : bake.Sources("Sound", ".yaml")) {
    ReadYaml(file, [&](const YAML::Node& root) {
      if (!root.IsMap()) Refuse(root, "expected effects by name");
      for (const auto& effect : root) {
        // The recipe holds this one effect, not the whole file, so an edit to one leaves the
        // recipes of its neighbours as they were.
        bake.Produce("Sound/Effect/" + effect.first.Scalar() + ".wav", kSynthVersion + YAML::Dump(effect.second),
                     [&] { return Wav(Synthesise(effect.second)); });
      }
    });
  }
}

}  // namespace vosk
