/*
 * Finds clip files by path, remembers them, and plays them as voices of the speaker. `Play` owns a
 * single voice that the next call replaces, while one-shots collect in a list so that `Stop` can
 * end them too.
 */
#include "engine/audio/AudioSource.h"

#include <filesystem>

#include "engine/audio/Clips.h"
#include "engine/content/Describe.h"
#include "platform/Platform.h"
#include "platform/Speaker.h"

namespace vosk {
namespace {

Speaker& TheSpeaker() { return *Platform::Get().speaker; }

}  // namespace

COMPONENT(AudioSource, Component) {
  SETTINGS(clip, loop, volume, playOnEnable);
  HANDLERS(Play, Stop);
}

const AudioClip* Clips::Load(const std::string& path) {
  if (const auto known = clips.find(path); known != clips.end()) return &known->second;
  for (const char* ending : {".wav", ".ogg"}) {
    const std::string file = Content::Get().Folder() + "/" + path + ending;
    // The returned pointer stays good as more clips are added, since a map does not move its
    // entries. The name of "Sound/Effect/coin" is "coin"; a path without a slash is its own name.
    if (std::filesystem::exists(file)) return &(clips[path] = {path.substr(path.rfind('/') + 1), file});
  }
  return nullptr;
}

const AudioClip* LoadClip(const std::string& path) { return Clips::Get().Load(path); }

void describe::Read(const Node& node, const AudioClip*& value) {
  // An empty text means no clip; a name that finds no file is an error.
  value = node.Text().empty() ? nullptr : LoadClip(node.text);
  if (!value && !node.text.empty()) node.Fail("unknown clip " + node.text);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  // If the component is still enabled, it was the object that went inactive, and then only a
  // looping source stops.
  if (loop || !Enabled()) Stop();
}

void AudioSource::Play() {
  // The old voice ends even when nothing may play in its place.
  TheSpeaker().Stop(std::exchange(voice, 0));
  if (clip && Enabled() && IsActive()) voice = TheSpeaker().Play(clip->file, volume, loop);
}

void AudioSource::PlayOneShot(const AudioClip* shot, float volumeScale) {
  if (!shot || !Enabled() || !IsActive()) return;
  // Forgets shots that have ended, so that the list does not grow without end.
  std::erase_if(shots, [](int old) { return !TheSpeaker().IsPlaying(old); });
  shots.push_back(TheSpeaker().Play(shot->file, volume * volumeScale, false));
}

void AudioSource::Stop() {
  TheSpeaker().Stop(std::exchange(voice, 0));
  for (const int shot : std::exchange(shots, {})) TheSpeaker().Stop(shot);
}

bool AudioSource::IsPlaying() const { return TheSpeaker().IsPlaying(voice); }

}  // namespace vosk
