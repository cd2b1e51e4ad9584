// Owns sprites, materials and fonts, knows every camera and renderer, and draws the frame. Only `Draw` and
// `SavePicture` need a GL context, and once used it must outlive this.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Current.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/OutsidePictures.h"
#include "engine/graphics/Roster.h"

namespace vosk {

class Atlas;
class Camera;
class Font;
class Gpu;
class Node;
class Painter;
class Renderer;
class SpriteMask;
struct Texture;
struct Sprite;

struct DrawStats {
  int calls = 0;
  int triangles = 0;
  std::size_t textureBytes = 0;  // of the textures that this frame uses
};

// Rows from the top, four bytes a pixel.
struct Picture {
  // Both throw when the file cannot be read or written.
  static Picture Load(const std::string& pngFile);
  void Save(const std::string& pngFile) const;
  // Scaled down in proportion, if need be, so that neither side is longer than that.
  Picture FittedWithin(int side) const;

  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

class Graphics : public Current<Graphics> {
 public:
  Graphics();
  ~Graphics();

  DrawStats BuildDrawList();
  // To the bound framebuffer, which is as large as the screen and has a stencil.
  void Draw();
  // Waits for the pictures from outside only so long, since a file may never answer: those still being decoded then
  // are drawn clear, and named in `late`.
  static constexpr double kPictureWait = 2;
  Picture TakePicture(std::vector<std::string>* late = nullptr);
  void SavePicture(const std::string& pngFile);
  // For a run that makes its GL context only when something is first drawn.
  std::function<void()> makeContext;
  // How a picture from outside is read and decoded, on a thread of the decoders; set before the first drawing.
  std::function<std::optional<Picture>(const std::string& file, PictureSize size)> readOutsidePicture =
      outside::ReadPicture;

  // Has the pages of these atlases decoded in the background, from the next drawing on. Fails on an unknown name.
  void Expect(const Node& atlases);
  // A PNG from outside the content as a sprite; null when it cannot be read, or has turned out to be no picture.
  const Sprite* LoadPicture(const std::string& pngFile);
  // Whether the sprite is a picture from outside that turned out, once decoded, to be none.
  bool IsNoPicture(const Sprite& sprite) const;

  std::vector<std::string> SpritePaths() const;
  const Atlas& Sprites() const { return *atlas; }
  Font& TextFont() { return *font; }
  Material* FindMaterial(const std::string& path);
  // In the order of drawing.
  std::vector<Camera*> SortedCameras() const;
  int NextSerial() { return ++lastSerial; }

  Roster<Camera> cameras;
  Roster<Renderer> renderers;
  Roster<SpriteMask> spriteMasks;

 private:
  void PaintFrame();
  void PaintView(const Camera& camera);
  Gpu& Device();

  std::unique_ptr<Atlas> atlas;
  std::unique_ptr<Font> font;
  std::unique_ptr<Painter> painter;
  std::unique_ptr<Gpu> gpu;
  std::map<std::string, Material> materials;
  Material* defaultMaterial = nullptr;
  std::vector<const Texture*> expected;
  int lastSerial = 0;
};

}  // namespace vosk
