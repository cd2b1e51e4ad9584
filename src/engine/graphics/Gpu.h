// All that touches OpenGL ES. It keeps the textures in use, and lets go of the others when memory or time runs out.
#pragma once

#include <map>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"

namespace vosk {

class Gpu {
 public:
  Gpu();
  ~Gpu();

  void Draw(const DrawList& list);
  Picture Capture(const DrawList& list);

 private:
  struct Program {
    unsigned name = 0;
    int scale = 0;  // the place of that uniform
  };
  struct Loaded {
    unsigned name = 0;
    long lastFrame = 0;
  };

  void LoadPages(const DrawList& list);
  void UseProgram(const Batch& batch, Vec2 screenSize);
  void Bind(Texture& texture);
  void DropUnused();

  unsigned buffer = 0;
  std::map<std::pair<int, bool>, Program> programs;  // by the number of textures, and whether it draws a mask
  std::map<const Texture*, Loaded> textures;
  long frame = 0;
};

}  // namespace vosk
