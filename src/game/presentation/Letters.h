// Steps through UTF-8 text a letter at a time, for the typewriters.
#pragma once

#include <string_view>

namespace vosk {

// Where the letter after the one at `index` begins.
inline std::size_t NextLetter(std::string_view text, std::size_t index) {
  const auto continues = [&](std::size_t i) { return (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80; };
  if (index >= text.size()) return text.size();
  ++index;
  while (index < text.size() && continues(index)) ++index;
  return index;
}

}  // namespace vosk
