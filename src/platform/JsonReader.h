// Reads JSON that comes from outside the game: saves, cloud copies and the like. Its time grows with the length of the
// text alone, and it refuses a text that nests deeper, or holds more entries in one object or array, than anything
// the game writes.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace vosk {

// Members keep their order, and a repeated name keeps its first place and takes the last value. False, with the
// reason in `failure`, when the text is no such document.
bool ReadJson(std::string_view text, nlohmann::ordered_json& document, std::string& failure);

}  // namespace vosk
