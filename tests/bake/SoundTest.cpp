/*
 * Decodes the baked clips through SDL_mixer and measures their samples, then runs the baker on
 * broken sources and reads its complaint. The fixture opens a dummy audio device first, because
 * the mixer converts a clip to the format of the open device as it loads. `Load` relies on that
 * format, stereo floats at `kRate`, when it turns bytes into samples. The last test needs no
 * device, only the baker beside the test program.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "support/Folders.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;

fs::path BuildFolder() { return fs::canonical("/proc/self/exe").parent_path(); }

// Decodes the baked clips with the library that plays them.
class BakedSound : public testing::Test {
 protected:
  void SetUp() override {
    // Must come before the audio starts, which is when the driver is chosen. The override wins
    // over the environment, so no sound card is needed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // The final 0 allows no change of format, so chunks really hold floats.
    ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
  }

  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }

  // Left and right in turn; empty when the clip does not load.
  static std::vector<float> Load(const fs::path& clip) {
    Mix_Chunk* chunk = Mix_LoadWAV((BuildFolder() / "content/Sound" / clip).c_str());
    if (!chunk) return {};
    const float* first = reinterpret_cast<const float*>(chunk->abuf);
    // `alen` counts bytes. The samples are copied because freeing the chunk takes its buffer
    // along.
    std::vector<float> samples(first, first + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    return samples;
  }
};

TEST_F(BakedSound, NoClipIsSilentOrClips) {
  for (const fs::directory_entry& clip : fs::recursive_directory_iterator(BuildFolder() / "content/Sound")) {
    if (clip.is_directory()) continue;
    float peak = 0;
    for (const float sample : Load(clip)) peak = std::max(peak, std::abs(sample));
    // A clip that does not load has a peak of 0 and fails here too.
    EXPECT_GT(peak, 0.1f) << clip;
    EXPECT_LT(peak, 0.98f) << clip;
  }
}

TEST_F(BakedSound, LoopsAreWholeBarsAndJoinWithoutAClick) {
  // Bars times beats in a bar times 60 over the beats in a minute: the title lasts 16 * 4 * 60 /
  // 96 = 40 seconds.
  const std::pair<const char*, double> loops[] = {
      {"Music/title.ogg", 16 * 4 * 60.0 / 96},
      {"Music/town.ogg", 32 * 4 * 60.0 / 112},
      {"Music/battle.ogg", 32 * 4 * 60.0 / 152},
      {"Music/trip.ogg", 24 * 4 * 60.0 / 104},
      {"Music/cut_scene.ogg", 24 * 3 * 60.0 / 84},
      {"Effect/airplane.wav", 2},
      {"Effect/truck.wav", 2},
      {"Effect/explore_warning.wav", 1},
  };
  for (const auto& [clip, seconds] : loops) {
    const std::vector<float> samples = Load(clip);
    // Half the samples are frames, as there are two channels. An empty clip stops here, before its
    // first sample is read.
    ASSERT_NEAR(static_cast<double>(samples.size()) / 2 / kRate, seconds, 0.001) << clip;
    // The last frame is followed by the first when a loop repeats, so a large step between them
    // would be heard. Left is compared with left, then right with right.
    EXPECT_NEAR(samples[0], samples[samples.size() - 2], 0.04) << clip;
    EXPECT_NEAR(samples[1], samples[samples.size() - 1], 0.04) << clip;
  }
}

TEST(SoundBake, ABrokenSourceIsNamedWithTheReason) {
  const fs::path baker = BuildFolder() / "vosk-bake";
  if (!fs::exists(baker)) GTEST_SKIP() << "this build borrows its content";
  // The number in a reason is the line in the source. In the last case the second bar has three
  // beats of four, and the warning about it must fail the bake.
  const struct {
    const char *file, *source, *reason;
  } cases[] = {
      {"effects.yaml", "pop:\n  layers:\n    - {wave: sine, pich: 440, length: 1}\n", ":3: error: unknown key pich"},
      {"effects.yaml", "pop:\n  layers:\n    - {wave: sine, notes: [H4], length: 1}\n", ":3: error: expected a note"},
      {"effects.yaml", "pop:\n  layers:\n    - {wave: noise, length: 1, gain: 0}\n", ":2: error: the effect is silent"},
      {"Music/limp.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n", ": error: Warning"},
  };
  for (const auto& [file, source, reason] : cases) {
    const TemporaryFolder folder;
    const fs::path path = fs::path(folder.Path()) / "content/Sound" / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << source;

    // Without options the baker works in the current folder, hence the `cd`. Its own path is
    // absolute and still holds there.
    const std::string command = "cd '" + folder.Path() + "' && '" + baker.string() + "' 2> errors";
    EXPECT_NE(std::system(command.c_str()), 0) << source;
    std::string complaint;
    // Just the first line is read, so the file and the reason must stand there together.
    std::getline(std::ifstream(folder.Path() + "/errors"), complaint);
    EXPECT_NE(complaint.find(std::string(file) + reason), std::string::npos) << complaint;
  }
}

}  // namespace
}  // namespace vosk
