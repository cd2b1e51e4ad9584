// Between integers, bytes and their texts. Bytes are in the machine's order; what is no number reads as 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/List.h"

namespace vosk::Conversions {

using Bytes = List<std::uint8_t>;

List<int> ByteArrayToIntArray(const Bytes& bytes);
Bytes IntArrayToByteArray(const List<int>& numbers);
// Decimal, with nothing between the bytes; read back, each digit is one.
std::string ByteArrayToString(const Bytes& bytes);
Bytes StringToByteArray(std::string_view digits);
// Decimal, with a space between the numbers.
std::string IntArrayToString(const List<int>& numbers);
List<int> StringToIntArray(std::string_view text);
inline std::uint32_t SwapBytes(std::uint32_t value) { return __builtin_bswap32(value); }

}  // namespace vosk::Conversions
