// Components that place the active children of their object, several times a frame.
#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Widget.h"

namespace vosk {

// The point that an object's local position counts from, in fractions of its parent's rectangle.
Vec2 AnchorShareOf(const SceneObject& object);

class LayoutGroup : public Component, public Arranger {
 public:
  using Alignment = vosk::Alignment;

  Edges padding;
  Alignment alignment = Alignment::CENTER;  // of the children within the rectangle
  // The object takes the width or height of its children; it grows away from its pivot.
  bool fitWidth = false;
  bool fitHeight = false;

 protected:
  std::vector<SceneObject*> Children() const;
  // Fits the object to a block of that size, and returns where the block lies in it.
  Rect PlaceBlock(Vec2 size);

 private:
  void OnEnable() override { StartArranging(Object()); }
  void OnDisable() override { StopArranging(); }
};

// One row from the left, or one column from the top. The children keep their sizes.
class RowLayout : public LayoutGroup {
 public:
  bool vertical = false;
  float spacing = 0;

  void Arrange() override;
};

// Equal cells, row by row from the top left. The children take the cell's size.
class GridLayout : public LayoutGroup {
 public:
  GridLayout() { alignment = Alignment::TOP; }

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  int columns = 0;  // 0: as many as fit
  int rows = 0;     // if set, it fills column by column instead

  void Arrange() override;
};

// Keeps its object out of its parent's layout.
class IgnoreLayout : public Component {};

}  // namespace vosk
