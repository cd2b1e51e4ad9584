// Pictures from outside the content, such as the covers in a synced folder. Anything may stand in their place: a link,
// a pipe, a file that grows, a stream that inflates far past the picture it claims to be. None is waited on, and none
// costs more work or memory than the picture that its first bytes promise.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vosk {

struct Picture;

struct PictureSize {
  int width = 0;
  int height = 0;

  bool operator==(const PictureSize&) const = default;
};

namespace outside {

// Larger than any picture that the screen could show whole.
constexpr int kLongestSide = 2048;

// From the first bytes of the file alone; nothing when it is no PNG, or is larger than that.
std::optional<PictureSize> ReadPictureSize(const std::string& file);
// Four bytes a pixel, rows from the top; nothing unless the file is a whole PNG of that size, and no longer than such
// a picture could be.
std::optional<Picture> ReadPicture(const std::string& file, PictureSize size);
std::optional<Picture> DecodePicture(std::string_view png, PictureSize size);

}  // namespace outside
}  // namespace vosk
