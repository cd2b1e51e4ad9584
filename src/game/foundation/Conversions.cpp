/*
 * Converts lists of integers and bytes to each other and to text, without reporting bad input.
 */
#include "game/foundation/Conversions.h"

#include <fmt/format.h>

#include "game/foundation/Util.h"

namespace vosk {

List<int> Conversions::ByteArrayToIntArray(const Bytes& bytes) {
  // Bytes that do not fill a whole integer are dropped: with integers of 4 bytes, 10 bytes give 2
  // numbers.
  List<int> numbers(bytes.size() / sizeof(int));
  std::copy_n(bytes.begin(), numbers.size() * sizeof(int), reinterpret_cast<std::uint8_t*>(numbers.data()));
  return numbers;
}

Conversions::Bytes Conversions::IntArrayToByteArray(const List<int>& numbers) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(numbers.data());
  return Bytes(first, first + numbers.size() * sizeof(int));
}

// Bytes 12 and 3 become "123", which StringToByteArray reads as 1, 2 and 3.
std::string Conversions::ByteArrayToString(const Bytes& bytes) { return fmt::format("{:d}", fmt::join(bytes, "")); }

Conversions::Bytes Conversions::StringToByteArray(std::string_view digits) {
  Bytes bytes;
  for (const char digit : digits) bytes.push_back(static_cast<std::uint8_t>(Util::ParseInt({&digit, 1}).value_or(0)));
  return bytes;
}

std::string Conversions::IntArrayToString(const List<int>& numbers) {
  return fmt::format("{}", fmt::join(numbers, " "));
}

List<int> Conversions::StringToIntArray(std::string_view text) {
  List<int> numbers;
  if (text.empty()) return numbers;
  // A part that does not parse keeps its position as 0, so "1 x 3" gives 1, 0, 3.
  for (const std::string& part : Util::Split(text, ' ')) numbers.push_back(Util::ParseInt(part).value_or(0));
  return numbers;
}

}  // namespace vosk
