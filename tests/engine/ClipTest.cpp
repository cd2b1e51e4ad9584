/*
 * Decodes the clips in the content folder to 16-bit stereo and checks the peak of each, and for
 * music also its length and the joint of its loop. The device must be open before the first clip
 * loads, because that sets the sample format.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "engine/content/Content.h"
#include "support/GameTest.h"

namespace vosk {
namespace {

using ClipTest = EngineTest;

TEST_F(ClipTest, EveryBakedClipDecodesAndIsNeitherSilentNorClipped) {
  constexpr int kRate = 44100;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0);
  int clips = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Content::Get().Folder() + "/Sound")) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path());
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> clip(Mix_LoadWAV(entry.path().c_str()), Mix_FreeChunk);
    ASSERT_TRUE(clip);
    // `alen` is in bytes, two to a sample.
    const std::span samples(reinterpret_cast<const std::int16_t*>(clip->abuf), clip->alen / 2);
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 1500);
    EXPECT_LT(peak, 32700);
    if (entry.path().extension() == ".ogg") {
      // At least 30 seconds: two channels of 44100 samples each second. It also vouches for the
      // two samples read next.
      EXPECT_GE(samples.size(), 30u * 2 * kRate);
      EXPECT_LT(std::abs(samples[0] - samples[samples.size() - 2]), 3000) << "the loop clicks";
    }
    ++clips;
  }
  EXPECT_GT(clips, 0);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace vosk
