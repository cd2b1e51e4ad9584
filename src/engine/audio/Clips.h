// The clips that have been asked for; they last as long as the engine.
#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Current.h"

namespace vosk {

class Clips : public Current<Clips> {
 public:
  const AudioClip* Load(const std::string& path);

 private:
  std::map<std::string, AudioClip> clips;
};

}  // namespace vosk
