// Passes a text on to the player's other applications.
#pragma once

#include <string>

namespace vosk {

class Sharing {
 public:
  virtual ~Sharing() = default;
  virtual void Share(const std::string& title, const std::string& text) = 0;
};

}  // namespace vosk
