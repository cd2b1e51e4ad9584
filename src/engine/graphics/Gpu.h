// All that touches OpenGL ES. It keeps the textures in use, and lets go of the others when memory or time runs out.
#pragma once

#include <future>
#include <map>
#include <memory>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"

struct SDL_Surface;

namespace vosk {

class Gpu {
 public:
  Gpu();
  ~Gpu();

  // Starts decoding a page on a thread of its own, unless that is done or under way.
  void Expect(const Texture& page);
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
  void Upload(const Texture& page);
  void UseProgram(const Batch& batch, Vec2 screenSize);
  void Bind(Texture& texture);
  void DropUnused();

  unsigned buffer = 0;
  std::map<std::pair<int, bool>, Program> programs;  // by the number of textures, and whether it draws a mask
  std::map<const Texture*, Loaded> textures;
  std::map<const Texture*, std::future<std::shared_ptr<SDL_Surface>>> decoding;
  long frame = 0;
  unsigned clear = 0;  // stands for a picture until it is decoded
  bool waitsForPictures = false;
};

}  // namespace vosk
