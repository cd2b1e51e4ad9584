// All that touches OpenGL ES. It keeps the textures in use, and lets go of the others when memory or time runs out.
#pragma once

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <set>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PictureDecoders.h"

struct SDL_Surface;

namespace vosk {

class Gpu {
 public:
  explicit Gpu(PictureDecoders::Decode decodeOutside = outside::ReadPicture);
  ~Gpu();

  // Starts decoding a page in the background, unless that is done or under way.
  void Expect(const Texture& page);
  void Draw(const DrawList& list);
  // Waits that long at the most for the pictures from outside; `late` names those drawn clear for want of time.
  Picture Capture(const DrawList& list, std::chrono::steady_clock::duration patience,
                  std::vector<std::string>* late = nullptr);
  // A picture from outside that turned out, once decoded, to be none.
  bool IsNoPicture(const Texture& page) const;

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
  void Upload(const Texture& page, const std::optional<Picture>& picture);
  void UseProgram(const Batch& batch, Vec2 screenSize);
  void Bind(Texture& texture);
  void DropUnused();

  unsigned buffer = 0;
  std::map<std::pair<int, bool>, Program> programs;  // by the number of textures, and whether it draws a mask
  std::map<const Texture*, Loaded> textures;
  // The content's pages, each on a thread of its own, since the screen waits for them.
  std::map<const Texture*, std::future<std::shared_ptr<SDL_Surface>>> decoding;
  PictureDecoders outsideDecoders;
  std::set<const Texture*> noPictures;
  long frame = 0;
  unsigned clear = 0;  // stands for a picture until it is decoded
};

}  // namespace vosk
