// PNG files as another machine or a hand may leave them in place of a cover.
#pragma once

#include <cstdint>
#include <string>

namespace vosk {

// A picture of that size, four bytes a pixel, whose one image stream goes on with that many MiB of zeros after the
// pixels: a file of about a thousandth of them, which inflates to all of them. It costs milliseconds to make.
std::string PngFollowedByZeros(int width, int height, int zeroMebibytes);
// The same PNG with that many empty chunks of a kind that no reader knows, between its header and its pixels.
std::string WithChunksBeforePixels(const std::string& png, int count);

}  // namespace vosk
