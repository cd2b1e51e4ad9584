// Texels in memory, as cairo keeps them: ARGB words with premultiplied alpha.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vosk {

struct Area {
  int x = 0, y = 0, width = 0, height = 0;

  Area Grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  // The part that lies in `other`; all zero when there is none.
  Area Within(const Area& other) const;
  bool operator==(const Area&) const = default;
};

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;

  Image() = default;
  Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

  // Draws straight into `pixels`.
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> Painter();

  // The smallest area that holds every texel more opaque than `alpha`.
  Area Bounds(int alpha) const;
  Image Cropped(const Area& area) const;
  // Copies `image` to (x, y), and repeats its edges `extrusion` texels outwards.
  void Paste(const Image& image, int x, int y, int extrusion);

  // The alpha stays premultiplied.
  std::string Png() const;
};

}  // namespace vosk
