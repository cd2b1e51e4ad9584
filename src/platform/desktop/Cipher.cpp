/*
 * Enciphers and deciphers texts with triple DES in ECB mode, and turns bytes into Base64 and back.
 * Both directions of the cipher go through `Run`, which throws for a key of the wrong length and
 * returns nothing when OpenSSL fails. `Encrypt` hands it a text with repeated blocks left out,
 * then rebuilds the full length from the result.
 */
#include "platform/Cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vosk::Cipher {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::optional<std::string> Run(std::string_view input, std::string_view key, bool encrypt) {
  if (key.size() != 16 && key.size() != 24) throw std::invalid_argument("the cipher's key must have 16 or 24 bytes");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  const EVP_CIPHER* cipher = key.size() == 16 ? EVP_des_ede_ecb() : EVP_des_ede3_ecb();
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  // OpenSSL pads by default: the final step adds 1 to 8 bytes when enciphering, and fails when
  // deciphering if the length or the padding is wrong.
  if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), nullptr, encrypt) ||
      !EVP_CipherUpdate(context.get(), Room(output), &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Room(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

// At some 30 MB a second, the cipher alone would take over a millisecond for a late-game save. But equal blocks
// encipher alike, and a save repeats itself a great deal: so a block that was seen lately is not enciphered again.
std::string Encrypt(std::string_view plain, std::string_view key) {
  constexpr std::size_t kBlock = 8;
  constexpr std::size_t kRemembered = 8192;
  std::string distinct;
  std::vector<std::size_t> places;  // of each block, in `distinct`
  std::vector<std::size_t> seenAt(kRemembered);
  for (; plain.size() >= kBlock; plain.remove_prefix(kBlock)) {
    const std::string_view block = plain.substr(0, kBlock);
    std::size_t& place = seenAt[std::hash<std::string_view>()(block) % kRemembered];
    // The bytes are compared, not just their hashes, so blocks that share a slot cost at most a
    // repeated enciphering. An unused slot holds 0, the first block's place, and the same test
    // settles it.
    if (distinct.compare(place, kBlock, block) != 0) {
      place = distinct.size();
      distinct += block;
    }
    places.push_back(place);
  }
  places.push_back(distinct.size());  // the rest, with its padding

  const std::string enciphered = Run(distinct.append(plain), key, true).value();
  std::string output;
  // Each block enciphers to 8 bytes on its own, so places in `distinct` hold here too. One block
  // twice and 4 more bytes give places 0, 0, 8: 12 bytes encipher to 16, and 24 come out.
  for (const std::size_t place : places) output.append(enciphered, place, kBlock);
  return output;
}

std::optional<std::string> Decrypt(std::string_view enciphered, std::string_view key) {
  return Run(enciphered, key, false);
}

std::string ToBase64(std::string_view bytes) {
  // The last byte is for the zero that `EVP_EncodeBlock` writes after the text.
  std::string text(4 * (bytes.size() / 3 + 1) + 1, '\0');
  text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view spaced) {
  std::string text(spaced);
  std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
  // `EVP_DecodeBlock` counts padding as zero bytes, which are cut off below: "QQ==" decodes to 3
  // bytes, of which 1 stays.
  const std::size_t padding = text.size() - std::min(text.find('='), text.size());
  if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && !text.ends_with('='))) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size())) < 0) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace vosk::Cipher
