// The music and the named effects, with the one mute switch. It lives for the whole run.
#pragma once

#include <string>
#include <unordered_map>

#include "game/foundation/Singleton.h"

namespace vosk {

class AudioSource;
struct AudioClip;

class SoundManager : public Singleton<SoundManager> {
 public:
  static constexpr const char* CLIP_PATH = "Sound/Effect/";

  Ref<AudioSource> bgmSource;
  Ref<AudioSource> effectSource;
  const AudioClip* clickClip = nullptr;
  List<const AudioClip*> bgmClips;
  const AudioClip* titleBGMClip = nullptr;
  const AudioClip* townBGMClip = nullptr;
  const AudioClip* exploreBGMClip = nullptr;

  void PlayCurrentSceneBGM();
  void PlayBGM(const AudioClip* clip);
  void PlayBGM(const std::string& path);
  void PlayRandomLoopBGM();

  // Effects follow the music's switch.
  void MuteBGM(bool mute);
  void MuteBGM() { MuteBGM(!muteBGM); }
  bool GetMuteBGM() const { return muteBGM; }
  void MuteEffect(bool mute);
  void MuteEffect() { MuteEffect(!muteEffect); }
  bool GetMuteEffect() const { return muteEffect; }

  // On the object's own source, in place of what that plays; without an object once, over everything else.
  void PlayEffect(SceneObject* go, const std::string& path, float vol = 1, bool loop = false);
  void PlayEffect(const std::string& path) { PlayEffect(nullptr, path); }
  void PlayEffect(const AudioClip* effect);
  void PlayClick(SceneObject* go = nullptr);
  void StopEffect(SceneObject* go);

 private:
  void OnCreate() override;

  AudioSource& SourceOn(SceneObject* go);
  void DropLostSources();
  void PlayTrack(const AudioClip* clip, bool loop);
  Routine PlayRandomTracks();

  std::unordered_map<std::string, const AudioClip*> clipMap;
  List<Ref<AudioSource>> effectSources;
  RoutineHandle randomLoop;
  bool muteBGM = false;
  bool muteEffect = false;
};

}  // namespace vosk
