#include "platform/desktop/FileAnalytics.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace vosk {

void FileAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  using Json = nlohmann::ordered_json;
  Json event{{"event", name}, {"parameters", Json::object()}};
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
  }

  std::error_code missing;
  if (std::filesystem::file_size(file, missing) >= fullSize && !missing) {
    // Whatever stands in the older half's place and cannot be replaced keeps the log as it is, rather than let it grow.
    std::error_code refused;
    std::filesystem::rename(file, file + ".1", refused);
    if (refused) return;
  }
  // The log never leaves the machine, so an event that cannot be written, or whatever is no file in its place, is
  // passed over without a word.
  WriteWholeFile(file, event.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n", true);
}

}  // namespace vosk
