#include "platform/desktop/FileAnalytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Platform.h"

namespace vosk {

void FileAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  using Json = nlohmann::ordered_json;
  Json event{{"event", name}, {"parameters", Json::object()}};
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
  }

  std::error_code missing;
  if (std::filesystem::file_size(file, missing) >= fullSize && !missing) {
    std::filesystem::rename(file, file + ".1", missing);
  }
  std::ofstream stream(file, std::ios::app);
  stream << event.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  if (!stream) Platform::Report("cannot write " + file);
}

}  // namespace vosk
