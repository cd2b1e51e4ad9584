#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>

#include "platform/Speaker.h"

namespace vosk {

// Makes no sound, and remembers the latest files it was asked for. A loop plays until stopped; anything else is over at
// once.
class SilentSpeaker final : public Speaker {
 public:
  int Play(const std::string& file, float volume, bool loop) override;
  void Stop(int voice) override { looping.erase(voice); }
  bool IsPlaying(int voice) const override { return looping.contains(voice); }
  void Pause(bool) override {}

  std::deque<std::string> played;  // names without folder and ending, newest last

 private:
  std::set<int> looping;
  int voices = 0;
};

// The sound device, or a silent speaker where there is none.
std::unique_ptr<Speaker> OpenSpeaker();

}  // namespace vosk
