// Texts by key that can be changed without a new version of the game.
#pragma once

#include <map>
#include <string>

namespace vosk {

class RemoteSettings {
 public:
  virtual ~RemoteSettings() = default;

  // Starts fetching them; an empty address fetches nothing.
  virtual void Fetch(const std::string& url) = 0;
  // Ask once a frame: true once for each set of values that has arrived.
  virtual bool PollUpdate() = 0;
  virtual const std::map<std::string, std::string>& Values() const = 0;
};

}  // namespace vosk
