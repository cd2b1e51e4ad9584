// The sound device. A voice is one playing of a file; 0 is never a voice.
#pragma once

#include <string>

namespace vosk {

class Speaker {
 public:
  virtual ~Speaker() = default;

  // 0 when it could not be played.
  virtual int Play(const std::string& file, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  virtual void Pause(bool paused) = 0;
};

}  // namespace vosk
