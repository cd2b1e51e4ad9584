/*
 * Arranges children in a row or a grid. Both layouts collect the children, measure the block they
 * need, let PlaceBlock fit the object and position that block, and then place each child in it.
 * That order matters, because fitting can change the rectangle from which the children's positions
 * are worked out. As passes repeat, sizes and positions are written only when they differ by more
 * than a small tolerance.
 */
#include "engine/ui/Layout.h"

#include "engine/content/Describe.h"

namespace vosk {
namespace {

constexpr float kTolerance = 1e-3f;

// Puts the lower left corner of a child at a point of its parent, whatever its anchor and pivot.
void PlaceCorner(SceneObject& child, const Rect& parent, Vec2 corner) {
  // The pivot's place in the parent, less the anchor point. With a centred anchor at (0, 0), a
  // 40x20 child with a centred pivot and its corner at (-100, 30) gets (-80, 40).
  const Vec2 position = corner + child.Pivot() * child.Size() - (parent.Min() + AnchorShareOf(child) * parent.Size());
  if (Distance(position, child.LocalPosition()) > kTolerance) child.SetLocalPosition(position);
}

void Resize(SceneObject& object, Vec2 size) {
  if (Distance(size, object.Size()) > kTolerance) object.SetSize(size);
}

// There is one gap fewer than cells: 3 of 100 with spacing 10 take 3 * 110 - 10 = 320. Without the
// check, no cells would give a negative length.
float Span(int count, float each, float spacing) { return count > 0 ? count * (each + spacing) - spacing : 0; }

Edges ReadEdges(const Node& node) {
  if (node.IsScalar()) return {node.Float(), node.Float(), node.Float(), node.Float()};
  const std::vector<Node>& sides = node.Sequence();
  if (sides.size() != 4) node.Fail("expected [left, top, right, bottom] or one number");
  return {sides[0].Float(), sides[1].Float(), sides[2].Float(), sides[3].Float()};
}

}  // namespace

template <>
struct describe::Kind<Edges> {
  static Loader Prepare(const Node& node, const Scope&) {
    // The node is read once, when the loader is prepared; the loader itself holds only the four
    // numbers.
    return [edges = ReadEdges(node)](void* field, Instance) { *static_cast<Edges*>(field) = edges; };
  }
};

COMPONENT(LayoutGroup, Component) { SETTINGS(padding, alignment, fitWidth, fitHeight); }
COMPONENT(RowLayout, LayoutGroup) { SETTINGS(vertical, spacing); }
COMPONENT(GridLayout, LayoutGroup) { SETTINGS(cellSize, spacing, columns, rows); }
COMPONENT(IgnoreLayout, Component) {}

Vec2 AnchorShareOf(const SceneObject& object) {
  return object.AnchorMin() + (object.AnchorMax() - object.AnchorMin()) * object.Pivot();
}

std::vector<SceneObject*> LayoutGroup::Children() const {
  std::vector<SceneObject*> children;
  for (int i = 0; i < Object().ChildCount(); ++i) {
    SceneObject& child = Object().Child(i);
    if (child.ActiveSelf() && !child.GetComponent<IgnoreLayout>()) children.push_back(&child);
  }
  return children;
}

Rect LayoutGroup::PlaceBlock(Vec2 size) {
  const Vec2 padded = size + Vec2{padding.left + padding.right, padding.bottom + padding.top};
  Resize(Object(), {fitWidth ? padded.x : Object().Size().x, fitHeight ? padded.y : Object().Size().y});
  const Rect rect = Object().LocalRect();
  // The space left over is shared out by alignment: 300 wide, padding 10 on both sides and a block
  // of 200 leave 80, so a share of 0.5 puts the block 10 + 40 from the left.
  const Vec2 corner = rect.Min() + Vec2{padding.left, padding.bottom} + (rect.Size() - padded) * SharesOf(alignment);
  return Rect::Between(corner, corner + size);
}

void RowLayout::Arrange() {
  const std::vector<SceneObject*> children = Children();
  // Starting one spacing short cancels the gap that the loop adds after the last child.
  float length = children.empty() ? 0 : -spacing;
  float breadth = 0;
  for (const SceneObject* child : children) {
    length += (vertical ? child->Size().y : child->Size().x) + spacing;
    // A child that is stretched across follows this object's size, and so cannot set it.
    const Vec2 stretch = child->AnchorMax() - child->AnchorMin();
    if ((vertical ? stretch.x : stretch.y) == 0)
      breadth = std::max(breadth, vertical ? child->Size().x : child->Size().y);
  }

  const Rect block = PlaceBlock(vertical ? Vec2{breadth, length} : Vec2{length, breadth});
  float done = 0;
  for (SceneObject* child : children) {
    // Read again, since a stretched child may have changed size when PlaceBlock resized the
    // object.
    const Vec2 size = child->Size();
    const Vec2 aligned = block.Min() + (block.Size() - size) * SharesOf(alignment);
    PlaceCorner(*child, Object().LocalRect(),
                vertical ? Vec2{aligned.x, block.Max().y - done - size.y} : Vec2{block.x + done, aligned.y});
    done += (vertical ? size.y : size.x) + spacing;
  }
}

void GridLayout::Arrange() {
  const std::vector<SceneObject*> children = Children();
  const auto count = static_cast<int>(children.size());
  const Vec2 step = cellSize + spacing;
  // One extra spacing makes up for the gap that the last column lacks. At width 320 without
  // padding, cells of 100 and spacing 10 give 330 / 110 = 3; the tolerance keeps a rounding error
  // from making that 2.
  const float room = Object().Size().x - padding.left - padding.right + spacing.x + kTolerance;
  const bool byColumn = rows > 0;
  const int perLine = byColumn ? rows : columns > 0 ? columns : std::max(1, FloorToInt(room / step.x));
  const int along = std::min(count, perLine);
  // Rounds up: 7 children at 3 per line need 6 / 3 + 1 = 3 lines.
  const int lines = count > 0 ? (count - 1) / perLine + 1 : 0;

  const Rect block = PlaceBlock(
      {Span(byColumn ? lines : along, cellSize.x, spacing.x), Span(byColumn ? along : lines, cellSize.y, spacing.y)});
  for (int i = 0; i < count; ++i) {
    const int column = byColumn ? i / perLine : i % perLine;
    const int row = byColumn ? i % perLine : i / perLine;
    // The size must be set before the corner is placed, because PlaceCorner works from the child's
    // current size and pivot.
    Resize(*children[i], cellSize);
    PlaceCorner(*children[i], Object().LocalRect(),
                {block.x + column * step.x, block.Max().y - row * step.y - cellSize.y});
  }
}

}  // namespace vosk
