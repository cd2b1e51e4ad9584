// What the game asks of the machine it runs on.
#pragma once

#include <cstdint>
#include <string>

namespace vosk {

class Device {
 public:
  virtual ~Device() = default;

  virtual std::string Model() const = 0;
  virtual std::string SystemVersion() const = 0;
  // The installed version of the game, as dotted numbers.
  virtual std::string GameVersion() const = 0;
  // Two letters, such as "en" or "ko".
  virtual std::string Language() const = 0;
  // Where the game may keep files of its own.
  virtual std::string DataFolder() const = 0;
  // Hands a web or mailto address to the application that answers it; false when none does.
  virtual bool OpenUrl(const std::string& url) = 0;
  // To the clipboard; false when there is none.
  virtual bool CopyText(const std::string& text) = 0;
  // From the system's cryptographic source, unless the run was given a seed.
  virtual std::uint64_t RandomBits() = 0;
};

}  // namespace vosk
