// Appends each event as a line of JSON. A full file becomes "<file>.1", in place of the one before.
#pragma once

#include <cstdint>

#include "platform/Analytics.h"

namespace vosk {

class FileAnalytics final : public Analytics {
 public:
  explicit FileAnalytics(std::string file, std::uintmax_t fullSize = 4 << 20)
      : file(std::move(file)), fullSize(fullSize) {}

  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

 private:
  const std::string file;
  const std::uintmax_t fullSize;
};

}  // namespace vosk
