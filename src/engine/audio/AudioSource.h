// Plays clips. A source plays nothing while it is disabled or its object inactive. Disabling it silences it;
// deactivating the object ends only a loop, so that a blast rings out after its picture has gone.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vosk {

struct AudioClip {
  std::string name;  // the last part of its path
  std::string file;
};

// By path without the ending ("Sound/Effect/coin"); null when there is no such clip.
const AudioClip* LoadClip(const std::string& path);

class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1;
  bool playOnEnable = false;

  // Plays `clip` from its start, in place of what `Play` started before.
  void Play();
  // Plays over whatever is playing.
  void PlayOneShot(const AudioClip* shot, float volumeScale = 1);
  void Stop();
  bool IsPlaying() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  int voice = 0;
  std::vector<int> shots;
};

}  // namespace vosk
