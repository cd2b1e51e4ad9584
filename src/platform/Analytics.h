// Receives named events with their parameters, in order.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vosk {

class Analytics {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
  };

  virtual ~Analytics() = default;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace vosk
