// Reads JSON that comes from outside the game: saves, cloud copies and the like. Its time grows with the length of the
// text alone, and it refuses a text that nests deeper, or holds more entries in one object or array, than anything
// the game writes.
#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace vosk {

// The longest save the game reads or writes, enciphered. A late game saves about 40 KB; a text fifty times as long
// was made to stall the game, at its start and at every later save. A cloud copy holds one save.
inline constexpr std::size_t kMaxSaveLength = 2 << 20;

// Members keep their order, and a repeated name keeps its first place and takes the last value. False, with the
// reason in `failure`, when the text is no such document.
bool ReadJson(std::string_view text, nlohmann::ordered_json& document, std::string& failure);
// The same, but a string under the name `unread` in the outermost object comes out empty, and its characters are only
// looked through, not decoded, while none of them needs it. The text is refused exactly when it is above.
bool ReadJson(std::string_view text, nlohmann::ordered_json& document, std::string& failure, std::string_view unread);

}  // namespace vosk
