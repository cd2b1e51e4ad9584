/*
 * Writes PNG files chunk by chunk, with image data that unpacks to far more than the picture
 * needs. The image stream is joined from pieces deflated apart: the pixels with the zlib header,
 * one block of zeros repeated as often as asked, and an empty last block. As no piece covers the
 * whole, the stream's checksum is computed separately and put at its end.
 */
#include "support/Pngs.h"

#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace vosk {
namespace {

void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xff);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  // The length counts the data alone, while the checksum below covers the type as well.
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = type + data;
  out += typed;
  PutBigEndian(out, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

// Raw deflate of the bytes, ended by a full flush: a block that refers to nothing before it, and so may be repeated.
std::string Deflated(const std::vector<unsigned char>& bytes, int flush, bool zlibHeader) {
  z_stream stream{};
  // Negative window bits mean raw deflate with neither header nor trailer, as the pieces after the
  // first need.
  if (deflateInit2(&stream, 9, Z_DEFLATED, zlibHeader ? 15 : -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflate");
  }
  // One call must take all the input. The extra bytes leave room for the flush marker, which the
  // bound may not include.
  std::string out(deflateBound(&stream, bytes.size()) + 64, '\0');
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, flush);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

}  // namespace

std::string PngFollowedByZeros(int width, int height, int zeroMebibytes) {
  std::vector<unsigned char> rows;
  for (int y = 0; y < height; ++y) {
    // Each row begins with its filter byte; zero means that the row is unfiltered.
    rows.push_back(0);
    for (int x = 0; x < width; ++x) rows.insert(rows.end(), {static_cast<unsigned char>(x), 90, 160, 255});
  }
  constexpr std::uint64_t kPiece = 1 << 20;
  std::string stream = Deflated(rows, Z_FULL_FLUSH, true);
  const std::string zerosPiece = Deflated(std::vector<unsigned char>(kPiece), Z_FULL_FLUSH, false);
  for (int piece = 0; piece < zeroMebibytes; ++piece) stream += zerosPiece;
  // No piece so far was marked as the last, so an empty one closes the deflate stream.
  stream += Deflated({}, Z_FINISH, false);
  // Zeros add nothing to the first sum, and one to the second for each.
  const std::uint64_t zeros = kPiece * zeroMebibytes;
  // For one MiB, 1048576 % 65521 is 240, so the upper half is 240 and the lower stays at 1.
  const uLong zerosSum = static_cast<uLong>(zeros % 65521) << 16 | 1;
  // The two sums are combined in stream order, pixels first, and the result follows the last block
  // as zlib's trailer.
  PutBigEndian(stream,
               static_cast<std::uint32_t>(adler32_combine(adler32(1, rows.data(), static_cast<uInt>(rows.size())),
                                                          zerosSum, static_cast<z_off_t>(zeros))));

  std::string header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  // Eight bits a channel, colour type 6 for RGBA, then the standard compression and filtering and
  // no interlacing. The braces keep the zero bytes, at which a string literal would end.
  header += std::string{8, 6, 0, 0, 0};
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", stream);
  PutChunk(png, "IEND", "");
  return png;
}

std::string WithChunksBeforePixels(const std::string& png, int count) {
  // The signature, then the length, type and checksum of IHDR, then its data: 33 bytes. This holds
  // only for a PNG that starts with its header chunk.
  constexpr std::size_t kHeaderEnd = 8 + 12 + 13;
  std::string chunks;
  // The lower-case first letter marks the chunk as ancillary, which lets a reader skip it.
  for (int i = 0; i < count; ++i) PutChunk(chunks, "vsKp", "");
  return png.substr(0, kHeaderEnd) + chunks + png.substr(kHeaderEnd);
}

}  // namespace vosk
