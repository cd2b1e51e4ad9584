// TripleDES (ECB, PKCS#7 padding) and Base64. Bytes travel in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vosk::Cipher {

// The key has 16 or 24 bytes; any other throws.
std::string Encrypt(std::string_view plain, std::string_view key);
// Nothing when the bytes are no cipher text under that key.
std::optional<std::string> Decrypt(std::string_view enciphered, std::string_view key);

std::string ToBase64(std::string_view bytes);
// White space is passed over.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace vosk::Cipher
