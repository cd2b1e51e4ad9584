// A sprite in the world, with its pivot on the object, and the masks that decide where it shows.
#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace vosk {

enum class DrawMode { SIMPLE, SLICED, TILED };
// Where a sprite shows, in relation to all sprite masks together.
enum class MaskInteraction { NONE, INSIDE, OUTSIDE };

class SpriteRenderer : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  Color color;
  bool flipX = false;
  bool flipY = false;
  DrawMode drawMode = DrawMode::SIMPLE;
  Vec2 size{1, 1};  // in world units, when sliced or tiled
  MaskInteraction maskInteraction = MaskInteraction::NONE;
  Material* material = nullptr;
  Material properties;

  // The upright box around it in the world; just its position when it has no sprite.
  Rect Bounds() const;

  bool IsSeenBy(const Camera& camera, const Rect& view) const override;
  void Paint(Painter& painter) const override;

 private:
  Affine PixelsToWorld() const;
  Rect PixelRect() const;
};

// Its sprite's shape is the "inside" of `MaskInteraction`. It shows nothing itself.
class SpriteMask : public Component {
 public:
  const Sprite* sprite = nullptr;

  void Paint(Painter& painter) const;

 private:
  void OnEnable() override;
  void OnDisable() override { seat.Leave(); }

  Roster<SpriteMask>::Seat seat{this};
};

}  // namespace vosk
