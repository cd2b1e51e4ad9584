/*
 * Scrolls content by moving its local position inside the viewport. The offset is not stored but
 * worked out from that position whenever it is needed. Drags and the wheel move the content
 * directly, while a position set by value is also kept in `wanted` until Arrange applies it to the
 * content's new size. Late in the frame the speed is measured during a drag, or else the content
 * glides and springs back. Arrange also passes the position and visible share to the scrollbars,
 * whose own input comes back through SetPosition.
 */
#include "engine/ui/ScrollView.h"

#include "engine/content/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace vosk {
namespace {

constexpr float kGlideKept = 0.1f;   // of the speed, after a second
constexpr float kSlowestGlide = 4;   // design pixels a second
constexpr float kSpringRate = 14;    // per second
constexpr float kVelocityRate = 20;  // how quickly the glide's speed follows the finger, per second
constexpr float kLongestPull = 160;  // beyond an end
constexpr float kWheelStep = 90;
constexpr float kShortestHandle = 0.08f;
constexpr float kTolerance = 0.01f;

float& Along(Vec2& vector, int axis) { return axis == 0 ? vector.x : vector.y; }
float Along(const Vec2& vector, int axis) { return axis == 0 ? vector.x : vector.y; }

// Starts at about half the pull and approaches kLongestPull without reaching it: a pull of 320
// gives 320 * 160 / 640 = 80. The sign is kept, so it serves both ends.
float Resisted(float pull) { return pull * kLongestPull / (std::abs(pull) + 2 * kLongestPull); }

}  // namespace

COMPONENT(ScrollView, Component) {
  SETTINGS(content, horizontal, vertical, elastic, inertia, horizontalScrollbar, verticalScrollbar);
}
COMPONENT(Scrollbar, Component) { SETTINGS(handle); }

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 position{0, 1};
  for (int axis = 0; axis < 2; ++axis) {
    // A position still waiting for layout is reported as if already reached, so a value can be
    // read back right after it is set.
    if (wanted[axis]) {
      Along(position, axis) = *wanted[axis];
    } else if (content && Along(Slack(), axis) > kTolerance) {
      Along(position, axis) = Along(Offset(), axis) / Along(Slack(), axis);
    }
  }
  return position;
}

void ScrollView::Wheel(float notches) {
  const int axis = vertical ? 1 : 0;
  if (!Scrolls(axis) || dragging) return;
  velocity = {};
  // A larger offset shows more of the top or the right, so positive notches go up, or left when
  // only horizontal scrolling is on.
  MoveTo(axis, Confined(axis, Along(Offset(), axis) + (vertical ? notches : -notches) * kWheelStep));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  dragging = true;
  velocity = {};
  dragOffset = lastOffset = Offset();
  dragPoint = content->Parent()->ToWorld().Undo(event.worldPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!content || !dragging) return;
  const Vec2 point = content->Parent()->ToWorld().Undo(event.worldPosition);
  // The content follows the finger, so a finger that moves up by 10 lowers the offset by 10. The
  // exchange also stores the point for the next event.
  dragOffset -= point - std::exchange(dragPoint, point);
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    float& offset = Along(dragOffset, axis);
    const float confined = Confined(axis, offset);
    // This writes back into dragOffset, so the content moves as soon as the finger turns around.
    // An elastic view keeps the excess, and the finger must first undo its pull.
    if (!elastic) offset = confined;
    MoveTo(axis, confined + Resisted(offset - confined));
  }
}

void ScrollView::OnCreate() {
  if (content && content->Parent()) content->Parent()->GetOrAddComponent<Mask>();
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = Bar(axis);
    if (!bar) continue;
    bar->view = this;
    bar->axis = axis;
    // A value set on the bar before it had a view is taken over here and applied by the first
    // Arrange.
    if (bar->valueSet) wanted[axis] = bar->value;
  }
}

void ScrollView::OnEnable() { StartArranging(content && content->Parent() ? *content->Parent() : Object()); }

void ScrollView::OnDisable() {
  StopArranging();
  dragging = false;
  velocity = {};
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (dragging) {
    const Vec2 moved = Offset() - std::exchange(lastOffset, Offset());
    // At 60 frames a second this closes a third of the gap to the finger's speed each frame, so a
    // finger that rests before lifting leaves little or no glide.
    velocity = inertia ? Lerp(velocity, moved / seconds, kVelocityRate * seconds) : Vec2{};
    return;
  }
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrolls(axis) && !wanted[axis]) Glide(axis, seconds);
  }
}

void ScrollView::Arrange() {
  if (!content) return;
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    const float slack = Along(Slack(), axis);
    // Taken once and cleared before the scrollbar is updated, so the bar shows where the content
    // really went.
    if (const std::optional<float> position = std::exchange(wanted[axis], {})) {
      MoveTo(axis, Confined(axis, *position * slack));
    } else if (!dragging && std::abs(slack - Along(lastSlack, axis)) > kTolerance) {
      // New content appears in place; it does not spring there.
      MoveTo(axis, Confined(axis, Along(Offset(), axis)));
    }
    Along(lastSlack, axis) = slack;

    const float window = Along(content->Parent()->Size(), axis);
    if (Scrollbar* bar = Bar(axis)) {
      // Window plus slack is the content's length: a window of 200 with slack 600 shows 200 / 800
      // = 0.25. Content that fits gives 1, which hides the bar.
      bar->Show(Along(NormalizedPosition(), axis), slack > kTolerance ? window / (window + slack) : 1);
    }
  }
}

Vec2 ScrollView::Offset() const {
  const SceneObject& viewport = *content->Parent();
  const Vec2 pivot = AnchorShareOf(*content) * viewport.Size() + content->LocalPosition();
  // The content's lower left corner, seen from the viewport's and negated: content that begins 50
  // below the viewport has an offset of 50. The content must have a parent.
  return -(pivot + content->LocalRect().Min() * content->LocalScale());
}

Vec2 ScrollView::Slack() const { return content->Size() * content->LocalScale() - content->Parent()->Size(); }

float ScrollView::Confined(int axis, float offset) const {
  const float slack = Along(Slack(), axis);
  // Content that fits is held at the left and the top. At height 100 in a viewport of 300 the
  // slack is -200, and that offset brings the upper edges level.
  if (slack < 0) return axis == 0 ? 0 : slack;
  return std::clamp(offset, 0.f, slack);
}

void ScrollView::MoveTo(int axis, float offset) {
  Vec2 position = content->LocalPosition();
  // Moving the content forward lowers the offset by the same amount, hence current minus target.
  Along(position, axis) += Along(Offset(), axis) - offset;
  if (position != content->LocalPosition()) content->SetLocalPosition(position);
}

void ScrollView::SetPosition(int axis, float value) {
  if (!Scrolls(axis)) return;
  // Kept as well as applied, because the move below uses the present size, which a layout may
  // still change.
  wanted[axis] = Clamp01(value);
  Along(velocity, axis) = 0;
  MoveTo(axis, Confined(axis, Clamp01(value) * Along(Slack(), axis)));
}

void ScrollView::Glide(int axis, float seconds) {
  float& speed = Along(velocity, axis);
  const float offset = Along(Offset(), axis) + speed * seconds;
  const float confined = Confined(axis, offset);
  const float beyond = offset - confined;
  if (speed == 0 && std::abs(beyond) < kTolerance) return;

  // The exponentials make the motion nearly independent of frame rate. In 1/60 second the spring
  // keeps about 0.79 of the distance beyond an end, so 20 becomes about 16; without elasticity it
  // is 0 and the content stops at the end.
  const float spring = elastic ? std::exp(-kSpringRate * seconds) : 0;
  speed *= beyond == 0 ? std::pow(kGlideKept, seconds) : spring * spring;
  if (std::abs(speed) < kSlowestGlide) speed = 0;
  MoveTo(axis, std::abs(beyond) < 1 ? confined : confined + beyond * spring);
}

float Scrollbar::Value() const { return view ? Clamp01(Along(view->NormalizedPosition(), axis)) : value; }

void Scrollbar::SetValue(float newValue) {
  value = Clamp01(newValue);
  valueSet = true;
  if (view) view->SetPosition(axis, value);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  if (!handle) return;
  grip = ShareAt(event) - Value() * (1 - handleShare);
  // A press beside the handle grips its middle, so the handle jumps to the finger. A press on it
  // keeps its grip, and the value stays as it was.
  if (grip < 0 || grip > handleShare) grip = handleShare / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // A handle as long as the track has no room to move, and the division would be by zero.
  if (handle && handleShare < 1) SetValue((ShareAt(event) - grip) / (1 - handleShare));
}

void Scrollbar::Show(float position, float visibleShare) {
  handleShare = std::max(visibleShare, kShortestHandle);
  if (!handle) return;

  Vec2 min{0, 0};
  Vec2 max{1, 1};
  // The handle's start travels only over the rest of the track: position 0.5 with a share of 0.25
  // spans 0.375 to 0.625.
  Along(min, axis) = Clamp01(position) * (1 - handleShare);
  Along(max, axis) = Along(min, axis) + handleShare;
  if (min != handle->AnchorMin() || max != handle->AnchorMax()) {
    handle->SetAnchors(min, max);
    // With no size or position of its own, the handle fills exactly the span between its anchors.
    handle->SetSizeDelta({});
    handle->SetLocalPosition({});
  }
  for (const Ref<Graphic>& graphic : Object().GetComponentsInChildren<Graphic>()) graphic->SetEnabled(handleShare < 1);
}

float Scrollbar::ShareAt(const PointerEvent& event) const {
  const SceneObject& track = *handle->Parent();
  const float length = Along(track.Size(), axis);
  // Callers make sure there is a handle. A track without length gives 0 instead of dividing by
  // zero.
  return length > 0 ? Along(track.ToWorld().Undo(event.worldPosition) - track.LocalRect().Min(), axis) / length : 0;
}

}  // namespace vosk
