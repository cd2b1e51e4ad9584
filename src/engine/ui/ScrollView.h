// A window onto a larger `content`, whose parent is the viewport and cuts it off. It moves on unscaled time.
#pragma once

#include <optional>

#include "engine/ui/PointerHandler.h"
#include "engine/ui/Widget.h"

namespace vosk {

class Scrollbar;

class ScrollView : public Component, public PointerHandler, private Arranger {
 public:
  Ref<SceneObject> content;
  bool horizontal = false;
  bool vertical = true;
  bool elastic = true;
  bool inertia = true;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;

  // 0 at the left and at the bottom, 1 at the right and at the top. Content that fits lies at the top left.
  Vec2 NormalizedPosition() const;
  // These stop its glide, and hold through the next layout, so a list may be filled and scrolled in one go.
  void SetHorizontalPosition(float value) { SetPosition(0, value); }
  void SetVerticalPosition(float value) { SetPosition(1, value); }
  bool IsDragging() const { return dragging; }
  void Wheel(float notches);

  bool TakesDrags() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging = false; }
  void OnPointerDown(const PointerEvent&) override { velocity = {}; }
  bool IsControl() const override { return false; }

 private:
  friend class Scrollbar;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void Arrange() override;

  // An axis is 0 for x and 1 for y. The offset is how far the viewport's lower left corner lies inside the content.
  bool Scrolls(int axis) const { return content && (axis == 0 ? horizontal : vertical); }
  Scrollbar* Bar(int axis) const { return axis == 0 ? horizontalScrollbar : verticalScrollbar; }
  Vec2 Offset() const;
  Vec2 Slack() const;
  float Confined(int axis, float offset) const;
  void MoveTo(int axis, float offset);
  void SetPosition(int axis, float value);
  void Glide(int axis, float seconds);

  std::optional<float> wanted[2];
  Vec2 velocity;
  Vec2 dragOffset;  // where the finger would have it, before the ends resist
  Vec2 dragPoint;   // the finger, in the viewport
  Vec2 lastOffset;
  Vec2 lastSlack;
  bool dragging = false;
};

// Shows and sets the position of the scroll view that names it. It hides while everything fits, and may be invisible
// altogether: just this component on an object without a size.
class Scrollbar : public Component, public PointerHandler {
 public:
  Ref<SceneObject> handle;  // stretched over its share of its parent

  // As `ScrollView::NormalizedPosition`, within 0..1.
  float Value() const;
  void SetValue(float newValue);

  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool IsControl() const override { return false; }

 private:
  friend class ScrollView;

  void Show(float position, float visibleShare);
  float ShareAt(const PointerEvent& event) const;

  Ref<ScrollView> view;
  int axis = 1;
  float value = 0;  // until it has a view
  bool valueSet = false;
  float handleShare = 0;
  float grip = 0;  // where the finger holds the handle, as a share of the track
};

}  // namespace vosk
