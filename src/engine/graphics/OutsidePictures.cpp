#include "engine/graphics/OutsidePictures.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <vector>

#include "engine/graphics/Graphics.h"
#include "platform/Files.h"

namespace vosk::outside {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kHeadLength = 24;  // the signature, and the header chunk up to the width and the height
// Room for a colour profile, texts and the like beside the pixels.
constexpr std::uintmax_t kRoomBesidePixels = 256 << 10;
// More chunks than any writer puts before the pixels. Each costs the reader as much as many pixels do.
constexpr int kMostChunksBeforePixels = 64;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(bytes[at + i])}; };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The most that a PNG of that size could take: eight bytes a pixel, each row's filter byte, stored without
// compression in the most chunks, and the room beside.
std::uintmax_t LongestFile(PictureSize size) {
  const std::uintmax_t pixels = std::uintmax_t{8} * size.width * size.height + size.height;
  return pixels + pixels / 1024 + kRoomBesidePixels;
}

struct Header {
  PictureSize size;
  int depth = 0;
  int colorType = 0;
  bool interlaced = false;
};

std::optional<Header> ReadHeader(std::string_view png) {
  // The signature, then IHDR of 13 bytes first of all chunks.
  if (png.size() < 33 || !png.starts_with(kSignature) || BigEndian(png, 8) != 13 || png.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  const std::uint32_t width = BigEndian(png, 16), height = BigEndian(png, 20);
  const int depth = static_cast<unsigned char>(png[24]), colorType = static_cast<unsigned char>(png[25]);
  const int interlace = static_cast<unsigned char>(png[28]);
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide || png[26] != 0 || png[27] != 0 ||
      interlace > 1) {
    return std::nullopt;
  }
  return Header{{static_cast<int>(width), static_cast<int>(height)}, depth, colorType, interlace == 1};
}

int ChannelsOf(const Header& header) {
  const auto depthIsOneOf = [&](std::initializer_list<int> depths) {
    return std::ranges::find(depths, header.depth) != depths.end();
  };
  switch (header.colorType) {
    case 0: return depthIsOneOf({1, 2, 4, 8, 16}) ? 1 : 0;
    case 2: return depthIsOneOf({8, 16}) ? 3 : 0;
    case 3: return depthIsOneOf({1, 2, 4, 8}) ? 1 : 0;
    case 4: return depthIsOneOf({8, 16}) ? 2 : 0;
    case 6: return depthIsOneOf({8, 16}) ? 4 : 0;
    default: return 0;
  }
}

// The length of the filtered rows that the image stream inflates to, in all seven passes when interlaced.
std::size_t InflatedLength(const Header& header, int channels) {
  const std::size_t bitsPerPixel = static_cast<std::size_t>(channels) * header.depth;
  const auto rows = [&](std::size_t width, std::size_t height) {
    return width == 0 || height == 0 ? 0 : height * (1 + (width * bitsPerPixel + 7) / 8);
  };
  const std::size_t width = header.size.width, height = header.size.height;
  if (!header.interlaced) return rows(width, height);
  struct Pass {
    std::size_t x, y, dx, dy;
  };
  constexpr Pass kPasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  std::size_t length = 0;
  for (const Pass& pass : kPasses) {
    length += rows(width > pass.x ? (width - pass.x + pass.dx - 1) / pass.dx : 0,
                   height > pass.y ? (height - pass.y + pass.dy - 1) / pass.dy : 0);
  }
  return length;
}

// Inflates the image stream, its chunks in order, into nothing, as far as one byte past `length` at the most. True
// when it ends exactly there; a stream that goes on past the picture is cut short and is no picture.
bool StreamEndsAt(std::string_view png, std::size_t length) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  std::array<unsigned char, 1 << 16> scratch{};
  std::size_t inflated = 0;
  int result = Z_OK;
  bool seenImage = false;
  int chunksBefore = 0;
  for (std::size_t at = kSignature.size(); result == Z_OK && at + 12 <= png.size();) {
    const std::uint32_t chunkLength = BigEndian(png, at);
    const std::string_view type = png.substr(at + 4, 4);
    if (chunkLength > png.size() - at - 12) break;
    if (type == "IDAT") {
      seenImage = true;
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(png.data() + at + 8));
      stream.avail_in = chunkLength;
      while (result == Z_OK && stream.avail_in > 0 && inflated <= length) {
        stream.next_out = scratch.data();
        stream.avail_out = static_cast<uInt>(std::min(scratch.size(), length + 1 - inflated));
        result = inflate(&stream, Z_NO_FLUSH);
        inflated += stream.next_out - scratch.data();
        if (result == Z_BUF_ERROR) result = Z_OK;  // wants the next chunk
      }
      if (inflated > length) break;
    } else if (seenImage || type == "IEND" || ++chunksBefore > kMostChunksBeforePixels) {
      break;  // the image's chunks stand together, and come soon
    }
    at += 12 + chunkLength;
  }
  inflateEnd(&stream);
  return result == Z_STREAM_END && inflated == length;
}

struct Reading {
  std::string_view rest;
};

void ReadFromMemory(png_structp png, png_bytep into, png_size_t length) {
  auto& reading = *static_cast<Reading*>(png_get_io_ptr(png));
  if (length > reading.rest.size()) png_error(png, "too short");
  std::copy_n(reading.rest.data(), length, into);
  reading.rest.remove_prefix(length);
}

[[noreturn]] void Fail(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

// Known to hold one whole image stream of the right length. Only the rows are read, and nothing after them.
bool DecodeRows(std::string_view png, const Header& header, Picture& picture) {
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
  png_infop info = reader ? png_create_info_struct(reader) : nullptr;
  if (!info) {
    png_destroy_read_struct(&reader, nullptr, nullptr);
    return false;
  }
  std::vector<png_bytep> rows(header.size.height);
  for (int y = 0; y < header.size.height; ++y) rows[y] = &picture.rgba[std::size_t{4} * header.size.width * y];
  Reading reading{png};
  if (setjmp(png_jmpbuf(reader))) {
    png_destroy_read_struct(&reader, &info, nullptr);
    return false;
  }
  png_set_read_fn(reader, &reading, ReadFromMemory);
  png_set_user_limits(reader, header.size.width, header.size.height);
  png_set_chunk_cache_max(reader, 64);
  png_set_chunk_malloc_max(reader, kRoomBesidePixels);
  // What is not drawn is not read.
  constexpr png_byte kUnread[] = "iCCP\0zTXt\0iTXt\0tEXt\0sPLT\0eXIf";
  png_set_keep_unknown_chunks(reader, PNG_HANDLE_CHUNK_NEVER, kUnread, sizeof kUnread / 5);
  png_read_info(reader, info);
  png_set_expand(reader);
  png_set_strip_16(reader);
  png_set_gray_to_rgb(reader);
  png_set_add_alpha(reader, 0xff, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(reader);
  png_read_update_info(reader, info);
  if (png_get_rowbytes(reader, info) != std::size_t{4} * header.size.width) png_error(reader, "not four bytes a pixel");
  for (int pass = 0; pass < passes; ++pass) {
    for (png_bytep row : rows) png_read_row(reader, row, nullptr);
  }
  png_destroy_read_struct(&reader, &info, nullptr);
  return true;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(const std::string& file) {
  const std::optional<std::string> head = ReadFileStart(file, kHeadLength, LongestFile({kLongestSide, kLongestSide}));
  if (!head || head->size() < kHeadLength || !head->starts_with(kSignature) || head->substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  const std::uint32_t width = BigEndian(*head, 16), height = BigEndian(*head, 20);
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Picture> ReadPicture(const std::string& file, PictureSize size) {
  if (size.width <= 0 || size.height <= 0 || size.width > kLongestSide || size.height > kLongestSide) {
    return std::nullopt;
  }
  const std::optional<std::string> png = ReadFileStart(file, SIZE_MAX, LongestFile(size));
  return png ? DecodePicture(*png, size) : std::nullopt;
}

std::optional<Picture> DecodePicture(std::string_view png, PictureSize size) {
  const std::optional<Header> header = ReadHeader(png);
  if (!header || header->size != size) return std::nullopt;
  const int channels = ChannelsOf(*header);
  if (channels == 0 || !StreamEndsAt(png, InflatedLength(*header, channels))) return std::nullopt;
  Picture picture{size.width, size.height, std::vector<unsigned char>(std::size_t{4} * size.width * size.height)};
  if (!DecodeRows(png, *header, picture)) return std::nullopt;
  return picture;
}

}  // namespace vosk::outside
