// Builds the ground, walls and props of a map from the lists that the bake makes of its grid. A map has thousands of
// pieces, which as objects of its template would be slow to read.
#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

namespace vosk {

struct Sprite;

// Rectangles filled with a flat, repeating picture.
struct SceneryTiles {
  const Sprite* sprite = nullptr;
  int sortingOrder = 0;
  float rotation = 0;
  List<Rect> areas;  // each is turned about its middle
};

// Copies of a template, or of a bare picture. They never move, so they are sorted by height once: an order near 0 in
// the template counts from the order of the place, and any other is kept.
struct SceneryPieces {
  Prefab prefab;
  const Sprite* sprite = nullptr;
  int sortingOrder = 0;  // of the bare picture
  List<Vec2> places;
};

class MapScenery : public Component {
 public:
  List<SceneryTiles> tiles;
  List<SceneryPieces> pieces;
  List<Rect> solids;  // on this object's layer

 private:
  void OnCreate() override;

  SceneObject& AddPicture(const Sprite& sprite, int sortingOrder);
};

}  // namespace vosk
