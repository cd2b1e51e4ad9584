/*
 * Plays one music track at a time on one source, and effects either on a shared source or on the
 * source of the object that makes them. Music is looped by scene or drawn at random by a routine,
 * and each new choice of music stops that routine first. The mute flags are tested before anything
 * plays, and sources handed out to objects are remembered so that muting reaches them too.
 */
#include "game/presentation/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "game/foundation/Util.h"
#include "game/rules/GameManager.h"
#include "platform/Preferences.h"

namespace vosk {

COMPONENT(SoundManager, Component) {
  SETTINGS(bgmSource, effectSource, clickClip, bgmClips, titleBGMClip, townBGMClip, exploreBGMClip);
  c.Handler("PlayEffect", static_cast<void (SoundManager::*)(const std::string&)>(&SoundManager::PlayEffect));
}

namespace {

constexpr float kClickVolume = 0.4f;

}  // namespace

void SoundManager::OnCreate() {
  Singleton::OnCreate();
  Object().KeepAcrossScenes();
  // Both sources must exist before the music starts below, because PlayTrack uses its source
  // unchecked.
  if (!bgmSource) bgmSource = Object().AddComponent<AudioSource>();
  if (!effectSource) effectSource = Object().AddComponent<AudioSource>();

  Preferences& preferences = Preferences::Get();
  if (!preferences.HasKey("BGM")) preferences.SetInt("BGM", 0);
  // The one stored value sets both flags at the start.
  muteBGM = muteEffect = preferences.GetInt("BGM") != 0;
  PlayCurrentSceneBGM();
}

void SoundManager::PlayCurrentSceneBGM() {
  using Scene = GameManager::Scene;
  // Until there is a game manager, the scene counts as the title.
  const Scene scene = GameManager::HasInstance() ? GameManager::Instance().CurrentScene() : Scene::TITLE;
  if (scene == Scene::TITLE) PlayBGM(titleBGMClip);
  if (scene == Scene::TOWN) PlayBGM(townBGMClip);
  if (scene == Scene::EXPLORE) PlayBGM(exploreBGMClip);
}

void SoundManager::PlayBGM(const AudioClip* clip) {
  if (!clip) return;
  Util::Debug("PlayBGM   ", clip->name, "//", muteBGM);
  // Nothing is remembered for later: on unmuting, the tune is chosen afresh from the current
  // scene.
  if (muteBGM) return;
  // Otherwise the routine would go on waiting, and start a random track once this one stopped.
  randomLoop.Stop();
  // Coming back to a view must not start its tune over.
  if (bgmSource->clip != clip || !bgmSource->loop || !bgmSource->IsPlaying()) PlayTrack(clip, true);
}

void SoundManager::PlayBGM(const std::string& path) { PlayBGM(LoadClip(path)); }

void SoundManager::PlayRandomLoopBGM() {
  if (muteBGM || bgmClips.empty()) return;
  randomLoop.Stop();
  randomLoop = Start(PlayRandomTracks());
}

Routine SoundManager::PlayRandomTracks() {
  // Muting stops the source, which ends the wait below, and then this test ends the routine.
  while (!muteBGM) {
    PlayTrack(bgmClips[Random::Range(0, bgmClips.Count())], false);
    do {
      co_await EndOfFrame();
    } while (bgmSource->IsPlaying());
  }
}

void SoundManager::PlayTrack(const AudioClip* clip, bool loop) {
  bgmSource->clip = clip;
  bgmSource->loop = loop;
  bgmSource->Play();
}

void SoundManager::MuteBGM(bool mute) {
  // Must be set before the scene's music is asked for, since PlayBGM returns early while the flag
  // is on.
  muteBGM = mute;
  MuteEffect(mute);
  Preferences::Get().SetInt("BGM", mute);
  mute ? bgmSource->Stop() : PlayCurrentSceneBGM();
}

void SoundManager::MuteEffect(bool mute) {
  muteEffect = mute;
  Preferences::Get().SetInt("EFFECT", mute);
  if (mute) effectSource->Stop();
  DropLostSources();
  for (const Ref<AudioSource>& source : effectSources) source->SetEnabled(!mute);
}

void SoundManager::PlayEffect(SceneObject* go, const std::string& path, float vol, bool loop) {
  if (muteEffect) return;
  // A path is loaded once. A failed load is kept as null too, so later calls return without trying
  // again.
  const auto [entry, isNew] = clipMap.try_emplace(path);
  if (isNew) entry->second = LoadClip(CLIP_PATH + path);
  const AudioClip* clip = entry->second;
  if (!clip) return;
  // Without an object `loop` has no effect, as the shared source plays the clip once.
  if (!go) return effectSource->PlayOneShot(clip, vol);

  AudioSource& source = SourceOn(go);
  source.clip = clip;
  source.loop = loop;
  source.volume = vol;
  source.Play();
}

void SoundManager::PlayEffect(const AudioClip* effect) {
  if (muteEffect || !effect) return;
  // Enters the clip under its own name, so that a later call with that name as its path needs no
  // load. An entry already there stays.
  clipMap.try_emplace(effect->name, effect);
  effectSource->PlayOneShot(effect);
}

void SoundManager::PlayClick(SceneObject* go) {
  if (!muteEffect && clickClip) SourceOn(go).PlayOneShot(clickClip, kClickVolume);
}

void SoundManager::StopEffect(SceneObject* go) {
  if (const Ref<AudioSource> source = go ? go->GetComponent<AudioSource>() : nullptr) source->Stop();
}

AudioSource& SoundManager::SourceOn(SceneObject* go) {
  if (!go) return *effectSource;
  const Ref<AudioSource> source = go->GetOrAddComponent<AudioSource>();
  if (!effectSources.Contains(source)) {
    // Clearing out the sources that are gone before each addition keeps the list from growing with
    // every object that ever made a sound.
    DropLostSources();
    effectSources.push_back(source);
  }
  return *source;
}

void SoundManager::DropLostSources() {
  effectSources.RemoveIf([](const Ref<AudioSource>& source) { return !source; });
}

}  // namespace vosk
