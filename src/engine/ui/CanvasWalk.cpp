/*
 * Gathers the widgets of an object and visits a canvas's active objects, parents before children
 * and siblings in order. The surroundings go down by value, so each branch has its own alpha,
 * locks and clip. A group is entered before the visit, as it affects its own object too, and a
 * mask after it, as it cuts only what lies below.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace vosk {
namespace {

void Walk(const Canvas& canvas, const Affine& view, SceneObject& object, Surroundings around,
          const CanvasVisitor& visit) {
  const Widgets widgets(object);
  if (widgets.canvas && widgets.canvas != &canvas) return;
  if (widgets.group) around.Enter(*widgets.group);
  visit(object, widgets, around);

  if (widgets.mask) around.Enter(*widgets.mask, BoundsOf(view * object.ToWorld(), object.LocalRect()));
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActive()) Walk(canvas, view, object.Child(i), around, visit);
  }
}

}  // namespace

Widgets::Widgets(const SceneObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const Component& component = object.ComponentAt(i);
    // Noted even when disabled, so that the canvas around it does not take over its objects.
    if (typeid(component) == typeid(Canvas)) {
      canvas = static_cast<const Canvas*>(&component);
      continue;
    }
    const auto* widget = dynamic_cast<const Widget*>(&component);
    if (!widget || !widget->IsActiveAndEnabled()) continue;
    switch (widget->role) {
      case Widget::Role::Graphic:
        // A fifth graphic and later ones are left out.
        if (graphicCount < graphics.size()) graphics[graphicCount++] = static_cast<const Graphic*>(widget);
        break;
      case Widget::Role::Group: group = static_cast<const CanvasGroup*>(widget); break;
      case Widget::Role::Mask: mask = static_cast<const Mask*>(widget); break;
      case Widget::Role::Button: button = static_cast<const Button*>(widget); break;
    }
  }
}

Surroundings Surroundings::Of(const Canvas& canvas) {
  Surroundings around{.clip = Rect::Between({}, Engine::Get().ScreenSize())};
  if (canvas.mode == Canvas::Mode::WORLD) return around;
  // Starts at the parent because the walk enters the canvas's own group itself; entering it here
  // too would turn an alpha of 0.5 into 0.25.
  for (const SceneObject* above = canvas.Object().Parent(); above; above = above->Parent()) {
    if (const CanvasGroup* group = Widgets(*above).group) around.Enter(*group);
  }
  return around;
}

void Surroundings::Enter(const CanvasGroup& group) {
  alpha *= Clamp01(group.alpha);
  interactable = interactable && group.interactable;
  blocksRaycasts = blocksRaycasts && group.blocksRaycasts;
}

void Surroundings::Enter(const Mask& entered, const Rect& area) {
  mask = &entered;
  maskArea = area;
  // Must be saved before the next line narrows the clip.
  outerClip = clip;
  clip = Intersection(clip, area);
}

void WalkCanvas(const Canvas& canvas, const Camera& camera, const CanvasVisitor& visit) {
  Walk(canvas, camera.ToScreen(), canvas.Object(), Surroundings::Of(canvas), visit);
}

}  // namespace vosk
