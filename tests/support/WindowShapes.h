// The shapes of window that the walks look at every screen in, each in both languages: tall and short phones, tablets,
// a phone on its side and a desktop monitor.
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/Options.h"

namespace vosk {

struct WindowShape {
  int width;
  int height;
  const char* language;
  bool atTheEnd = false;  // the town of a player who has built everything
};

inline std::vector<WindowShape> EveryWindowShape() {
  const std::pair<int, int> sizes[] = {{640, 1136}, {720, 1600}, {900, 1200},  {1080, 2400}, {768, 1024},
                                       {1280, 720}, {480, 800},  {1920, 1080}, {1024, 1366}};
  std::vector<WindowShape> shapes;
  for (const auto& [width, height] : sizes) {
    for (const char* language : {"en", "ko"}) shapes.push_back({width, height, language});
  }
  return shapes;
}

// The window and the language of a start.
inline void PlayIn(const WindowShape& shape, Options& options) {
  options.width = shape.width;
  options.height = shape.height;
  options.language = shape.language;
}

// For the name of a test: 640x1136_en, or 640x1136_en_end.
inline std::string ShapeName(const WindowShape& shape) {
  return fmt::format("{}x{}_{}{}", shape.width, shape.height, shape.language, shape.atTheEnd ? "_end" : "");
}

}  // namespace vosk
