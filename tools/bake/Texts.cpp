// Merges the topics of Data/Text into the one table that the game loads.
#include <fmt/core.h>

#include "Bake.h"
#include "Yaml.h"

namespace vosk {
namespace {

std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') json += '\\';
    // Bytes of UTF-8 text such as Korean are negative where char is signed. Without the cast they
    // would pass for control characters and be escaped.
    json += static_cast<unsigned char>(c) < ' ' ? fmt::format("\\u{:04x}", int{c}) : std::string(1, c);
  }
  return json + '"';
}

}  // namespace

void BakeTexts(Bake& bake) {
  // Lives across all files, so that a key used twice is found even when the two stand in different
  // files, and the complaint can name the first place.
  std::map<std::string, std::string> places;
  std::string rows;
  for (const fs::path& file : bake.Sources("Data/Text", ".yaml")) {
    ReadYaml(file, [&](const YAML::Node& root) {
      // An empty file has a null root. It is accepted and adds no rows.
      if (!root.IsMap() && !root.IsNull()) Refuse(root, "expected lines of `key: [English, Korean]`");
      for (const auto& entry : root) {
        const std::string key = entry.first.Scalar();
        const YAML::Node texts = entry.second;
        if (!texts.IsSequence() || texts.size() != 2 || !texts[0].IsScalar() || !texts[1].IsScalar()) {
          Refuse(entry.first, key + " needs [English, Korean]; quote a text that holds commas or brackets");
        }
        const auto [place, isNew] = places.emplace(key, Where(file, entry.first.Mark()));
        if (!isNew) Refuse(entry.first, fmt::format("the key {} already stands at {}", key, place->second));
        rows += fmt::format("{}\n{{\"key\":{},\"en\":{},\"kor\":{}}}", rows.empty() ? "" : ",", JsonString(key),
                            JsonString(texts[0].Scalar()), JsonString(texts[1].Scalar()));
      }
    });
  }
  bake.Write("Data/Text.json", "{\"text\":[" + rows + "\n]}\n");
}

}  // namespace vosk
