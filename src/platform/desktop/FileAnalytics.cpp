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
    std::filesystem::rename(file, file + ".1", missing);
  }
  // The log never leaves the machine, so an event that cannot be written, or whatever is no file in its place, is
  // passed over without a word.
  WriteWholeFile(file, event.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n", true);
}

}  // namespace vosk
