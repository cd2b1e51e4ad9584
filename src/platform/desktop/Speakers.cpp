/*
 * Plays sounds through SDL_mixer, or only notes them down where no sound device opens. OpenSpeaker
 * opens the device first, and the mixer's speaker then owns it and closes it. Each sound that
 * starts gets the next voice number, counted across music and effects together, so an old number
 * never comes to mean a newer sound. The finished mix passes through the limiter on the sound
 * thread.
 */
#include "platform/desktop/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <utility>

#include "platform/Platform.h"
#include "platform/desktop/Hush.h"
#include "platform/desktop/Limiter.h"

namespace vosk {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSides = 2;
constexpr int kBufferFrames = 1024;

// Half volume gives 64 of the mixer's 128; values outside 0 to 1 are clamped.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }

// Music (.ogg) is streamed, one piece at a time; effects are kept decoded.
class MixerSpeaker final : public Speaker {
 public:
  MixerSpeaker() {
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(Limit, &limiter);
  }

  // Music and effects are freed while the mixer is still open. Closing it also ends the calls to
  // Limit, before the limiter is destroyed with the other members.
  ~MixerSpeaker() override {
    Mix_HaltChannel(-1);
    Mix_FreeMusic(music);
    for (const auto& effect : effects) Mix_FreeChunk(effect.second);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int Play(const std::string& file, float volume, bool loop) override {
    return file.ends_with(".ogg") ? PlayMusic(file, volume, loop) : PlayEffect(file, volume, loop);
  }

  void Stop(int voice) override {
    // Keeps an outdated voice from reaching a channel: ChannelOf gives kChannels for it, which is
    // no channel at all.
    if (!IsPlaying(voice)) return;
    voice == musicVoice ? Mix_HaltMusic() : Mix_HaltChannel(ChannelOf(voice));
  }

  bool IsPlaying(int voice) const override {
    // 0 is the answer of a Play that failed, and also what unused channels and `musicVoice` start
    // with, so it must be ruled out before it matches one of them.
    if (voice == 0) return false;
    if (voice == musicVoice) return Mix_PlayingMusic();
    return ChannelOf(voice) < kChannels && Mix_Playing(ChannelOf(voice));
  }

  void Pause(bool paused) override {
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

 private:
  static constexpr int kChannels = 32;
  // More of one effect at once is only louder.
  static constexpr int kMostOfOneEffect = 4;

  // On the sound thread.
  static void Limit(void* limiter, Uint8* mix, int bytes) {
    // The device was opened for floats, with no change of format allowed, so the bytes can be read
    // as such: 8192 bytes are 2048 samples, or 1024 frames of two sides.
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
  }

  int ChannelOf(int voice) const {
    return static_cast<int>(std::find(channelVoices.begin(), channelVoices.end(), voice) - channelVoices.begin());
  }

  int PlayMusic(const std::string& file, float volume, bool loop) {
    // The old piece is freed, and so stopped, even when the new one cannot be loaded.
    Mix_FreeMusic(std::exchange(music, Mix_LoadMUS(file.c_str())));
    if (!music) return Refuse(file);
    Mix_VolumeMusic(MixerVolume(volume));
    // Music counts how often it plays, so 1 is once; for an effect below the count is of repeats,
    // so 0 is once. In both, -1 goes on until stopped.
    return Mix_PlayMusic(music, loop ? -1 : 1) == 0 ? musicVoice = ++voices : 0;
  }

  int PlayEffect(const std::string& file, float volume, bool loop) {
    // A reference into the map, so that loading fills the entry for later plays. A failed load
    // leaves it null, and the next play tries again.
    Mix_Chunk*& effect = effects[file];
    if (!effect && !(effect = Mix_LoadWAV(file.c_str()))) return Refuse(file);
    int free = -1;
    int same = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
      // A paused channel still counts as playing, so its sound is not replaced.
      if (!Mix_Playing(channel)) free = channel;
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect) ++same;
    }
    if (free < 0 || same >= kMostOfOneEffect) return 0;
    Mix_Volume(free, MixerVolume(volume));
    // The new number overwrites that of the channel's last sound, whose voice from then on is
    // found nowhere and counts as over.
    return Mix_PlayChannel(free, effect, loop ? -1 : 0) >= 0 ? channelVoices[free] = ++voices : 0;
  }

  static int Refuse(const std::string& file) {
    Platform::Report("cannot play " + file + ": " + Mix_GetError());
    return 0;
  }

  Limiter limiter{kSampleRate, kSides};
  std::map<std::string, Mix_Chunk*> effects;
  std::array<int, kChannels> channelVoices{};
  Mix_Music* music = nullptr;
  int musicVoice = 0;
  int voices = 0;
};

}  // namespace

int SilentSpeaker::Play(const std::string& file, float, bool loop) {
  constexpr std::size_t kRemembered = 1000;
  if (played.size() == kRemembered) played.pop_front();
  played.push_back(std::filesystem::path(file).stem());
  // This is the number that the return below is about to give out.
  if (loop) looping.insert(voices + 1);
  return ++voices;
}

std::unique_ptr<Speaker> OpenSpeaker() {
  const Hush hush;
  // Mixed as floats, which may pass full scale until the limiter has had its turn.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kSides, kBufferFrames, nullptr, 0) == 0) {
    return std::make_unique<MixerSpeaker>();
  }
  return std::make_unique<SilentSpeaker>();
}

}  // namespace vosk
