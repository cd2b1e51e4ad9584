/*
 * Holds the texel work behind the baker's pictures: clipping, measuring, copying, and writing PNG.
 * Painter lets cairo draw into the same array that the other methods read, while Cropped relies on
 * Paste, and Paste on Area, to stay within both images.
 */
#include "Image.h"

#include <png.h>

#include <algorithm>

namespace vosk {

Area Area::Within(const Area& other) const {
  const int left = std::max(x, other.x), right = std::min(x + width, other.x + other.width);
  // Right and bottom edges are exclusive, so areas that merely touch share nothing.
  const int top = std::max(y, other.y), bottom = std::min(y + height, other.y + other.height);
  return left < right && top < bottom ? Area{left, top, right - left, bottom - top} : Area{};
}

std::unique_ptr<cairo_t, void (*)(cairo_t*)> Image::Painter() {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* painter = cairo_create(surface);
  // The painter holds its own reference, so the surface lives as long as it does. The image must
  // outlive the painter and keep its `pixels` in place.
  cairo_surface_destroy(surface);
  return {painter, cairo_destroy};
}

Area Image::Bounds(int alpha) const {
  // Starting with the edges crossed over makes an image without a matching texel fail the last
  // test and return an empty area.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (int(pixels[y * width + x] >> 24) <= alpha) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return left < right ? Area{left, top, right - left, bottom - top} : Area{};
}

Image Image::Cropped(const Area& area) const {
  Image part(area.width, area.height);
  // The negative offset moves the area's corner to the origin. Parts of the area outside this
  // image stay transparent.
  part.Paste(*this, -area.x, -area.y, 0);
  return part;
}

void Image::Paste(const Image& image, int x, int y, int extrusion) {
  const Area area = Area{x, y, image.width, image.height}.Grown(extrusion).Within({0, 0, width, height});
  for (int row = area.y; row < area.y + area.height; ++row) {
    // Clamping repeats the border: pasted at y 10 with an extrusion of 2, rows 8 and 9 both read
    // row 0.
    const uint32_t* from = &image.pixels[std::clamp(row - y, 0, image.height - 1) * image.width];
    for (int column = area.x; column < area.x + area.width; ++column) {
      pixels[row * width + column] = from[std::clamp(column - x, 0, image.width - 1)];
    }
  }
}

std::string Image::Png() const {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const auto append = [](png_structp writer, png_bytep data, size_t size) {
    static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
  };
  png_set_write_fn(png, &bytes, append, [](png_structp) {});
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Flat colours pack well enough without filters, which also makes them quick to load.
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_compression_level(png, 2);
  png_write_info(png, info);
  // On a little-endian machine an ARGB word lies in memory as blue, green, red, alpha, while PNG
  // wants red first.
  png_set_bgr(png);
  for (int y = 0; y < height; ++y) png_write_row(png, reinterpret_cast<png_const_bytep>(&pixels[y * width]));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace vosk
