// One frame as triangles in screen pixels, in batches of one draw call each.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace vosk {

struct Texture;

// A texel t comes out as t * multiply + k * add.rgb, where k is t's grey, or t's alpha if add.a is set. That one sum
// gives tints, greys, silhouettes, glyphs and added light, so none of them ends a batch.
struct Ink {
  std::array<std::uint8_t, 4> multiply{};
  std::array<std::uint8_t, 4> add{};
};

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Ink ink;
  float slot = 0;  // which of the batch's textures
};

// Sprite masks mark the stencil's top bit; the other bits count the interface masks that cover a pixel.
struct Stencil {
  enum class Use { None, Marked, Unmarked, Mark, AtLevel, OffLevel, Raise, Lower };

  Use use = Use::None;
  int level = 0;

  bool Writes() const { return use == Use::Mark || use == Use::Raise || use == Use::Lower; }
  bool operator==(const Stencil&) const = default;
};

struct Batch {
  static constexpr int kMaxTextures = 8;

  Stencil stencil;
  bool clearsStencil = false;
  std::array<Texture*, kMaxTextures> textures{};
  int textureCount = 0;
  int firstVertex = 0;
  int vertexCount = 0;
  float area = 0;  // in pixels
};

struct DrawList {
  Vec2 screenSize;
  Color background;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace vosk
