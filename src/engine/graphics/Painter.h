// Turns pictures into the frame's `DrawList`. It cuts them to clips and fills itself, so that neither ends a batch.
#pragma once

#include <optional>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Geometry.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"

namespace vosk {

class Painter {
 public:
  enum class Fit { Stretched, Sliced, Tiled };

  // A slice of a circle, in degrees anticlockwise from +x.
  struct Wedge {
    Vec2 center;
    float start = 0;
    float sweep = 0;
  };

  // How the next pictures are drawn.
  struct Brush {
    Affine toScreen;
    Color color;
    Shading shading;
    Stencil stencil;
    // In screen pixels.
    Rect clip;
    std::optional<Rect> hole;
    // In the pictures' own units.
    std::optional<Rect> crop;
    std::optional<Wedge> wedge;
  };

  void BeginFrame(Vec2 screenSize, Color background, const Shading& defaultShading);
  void BeginView(const Affine& worldToScreen);
  const DrawList& Result() const { return list; }

  const Affine& View() const { return view; }
  // Starts afresh, for something with that placement in the world.
  void Prepare(const Affine& toWorld, Color color = {}, const Material* material = nullptr,
               const Material* properties = nullptr);

  // A sliced border or a tile is `scale` units to the design pixel.
  void Picture(const Sprite& sprite, const Rect& area, Fit fit = Fit::Stretched, float scale = 1);
  // The shape of those texels, in one colour.
  void Stamp(Texture& texture, const Rect& texels, const Rect& area, Color color);

  Brush brush;

 private:
  struct Polygon;

  Ink PictureInk() const;
  Ink StampInk(Color color) const;
  void Outline(const Sprite& sprite, const Rect& area, Fit fit, float scale);
  void Cover(const Sprite& sprite, const Rect& area, Fit fit, float scale);
  void Slices(const Sprite& sprite, const Rect& area, float scale);
  void Tiles(const Sprite& sprite, const Rect& area, float scale);
  void Part(const Sprite& sprite, const Rect& part, const Rect& area);
  void Quad(Texture& texture, const Rect& texels, const Rect& area);
  void Place(Texture& texture, Polygon polygon);
  void Emit(Texture& texture, Polygon polygon, const Rect& clip);
  int SlotFor(Texture& texture, float area);

  DrawList list;
  Shading baseShading;
  Affine view;
  Ink ink;
  bool stencilMarked = false;
  bool stencilStale = false;
};

}  // namespace vosk
