/*
 * Takes finger changes to pointer handlers, lays out canvases and arrangers, and reports which
 * texts show and which controls a tap can reach. `RoutePointers` keeps one `Press` for each finger
 * from `Begin` through `Move` to `End`. These ask a fresh `HitMap` what lies under the finger, and
 * `Receiver` climbs from there to the object that gets the notices. The reports use the same
 * `Receiver`, so they agree with what a real finger would meet. They see the layout as it stands,
 * so a size changed just before needs `Layout` first.
 */
#include "engine/ui/Ui.h"

#include <fmt/format.h>

#include <set>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace vosk {
namespace {

constexpr float kDragThreshold = 0.011f;  // of the screen's height
// Where to try a control, as shares of its box: the middle first.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

using Notice = void (PointerHandler::*)(const PointerEvent&);
using Test = bool (PointerHandler::*)() const;

// Null both for a component that is switched off and for one that handles no pointers.
PointerHandler* AsHandler(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

std::vector<PointerHandler*> HandlersOf(const SceneObject& object, Test test) {
  std::vector<PointerHandler*> handlers;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    PointerHandler* handler = AsHandler(object.ComponentAt(i));
    if (handler && (handler->*test)()) handlers.push_back(handler);
  }
  return handlers;
}

// The nearest object at or above the one hit with an enabled handler that passes the test.
SceneObject* Receiver(const Hit& hit, Test test = &PointerHandler::TakesPresses) {
  // A hit that is not interactable has no receiver at all, not even a parent.
  SceneObject* object = hit.interactable ? hit.object : nullptr;
  while (object && HandlersOf(*object, test).empty()) object = object->Parent();
  return object;
}

// To the handlers that are enabled both before the first one runs and when their turn comes.
void Send(const SceneObject* object, Notice notice, const PointerEvent& event) {
  if (!object) return;
  // A handler may disable or destroy those after it, so the list holds Refs and each one is
  // checked again before its turn. One that gets enabled on the way was filtered out here and
  // hears nothing.
  List<Ref<Component>> components = object->GetComponents<Component>();
  components.RemoveIf([](Component* component) { return !AsHandler(*component); });
  for (Component* component : components) {
    PointerHandler* handler = component ? AsHandler(*component) : nullptr;
    if (handler) Guarded(typeid(*component).name(), [&] { (handler->*notice)(event); });
  }
}

// Tries 25 points, so a control whose middle is covered is still found by a free part. An area
// from (100, 40), 50 wide and 20 high, is tried at (125, 50), then (115, 50). Nothing is returned
// when every probe meets something else, even if a sliver between the probes is free.
std::optional<Vec2> PointThatReaches(const HitMap& map, const SceneObject* receiver, const Rect& area) {
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 exact = area.Min() + area.Size() * Vec2{x, y};
      const Vec2 point{std::round(exact.x), std::round(exact.y)};
      if (Receiver(map.At(point)) == receiver) return point;
    }
  }
  return std::nullopt;
}

struct Shown {
  const Text* text;
  float pixelsPerUnit;
};

std::vector<Shown> ShownTexts() {
  std::vector<Shown> texts;
  for (const Camera* camera : Graphics::Get().SortedCameras()) {
    const Affine view = camera->ToScreen();
    const auto collect = [&](const SceneObject& object, const Widgets& widgets, const Surroundings& around) {
      for (const Graphic* graphic : widgets.Drawn()) {
        const auto* text = dynamic_cast<const Text*>(graphic);
        // Text that is empty, faded out by itself or its surroundings, or clipped away entirely
        // does not count as shown.
        if (!text || text->text.empty() || text->color.a * around.alpha <= 0 || IsEmpty(around.clip)) continue;
        const Affine toScreen = view * object.ToWorld();
        // An object scaled to nothing along an axis covers no area on the screen.
        if (Cross(toScreen.xAxis, toScreen.yAxis) == 0) continue;
        if (!BoundsOf(toScreen, object.LocalRect()).Overlaps(around.clip)) continue;
        // The longer axis counts when the scale is uneven: 0.5 across and 2 upward give 2.
        texts.push_back({text, std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length())});
      }
    };
    for (const Canvas* canvas : CanvasesOf(*camera)) WalkCanvas(*canvas, *camera, collect);
  }
  return texts;
}

std::vector<const Text*> VisibleTexts() {
  std::vector<const Text*> texts;
  for (const Shown& shown : ShownTexts()) texts.push_back(shown.text);
  return texts;
}

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

// An object counts as part of itself, and null as part of nothing.
bool IsPartOf(const SceneObject* object, const SceneObject& whole) {
  while (object && object != &whole) object = object->Parent();
  return object != nullptr;
}

Rect Around(const Rect& a, const Rect& b) {
  return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

// What a canvas object makes of the screen, in the order of painting.
struct Painted {
  const SceneObject* object;
  // The object's whole rectangle on the screen, cut by the clip, whether or not it paints there.
  Rect area;
  Rect hiding;  // where it shows something, or stops presses
  bool stops = false;
  bool passing = false;  // a group lets every press through it: a notice that stands over play for a moment
};

std::vector<Painted> PaintedWidgets() {
  std::vector<Painted> painted;
  for (const Camera* camera : Graphics::Get().SortedCameras()) {
    const Affine view = camera->ToScreen();
    const auto collect = [&](const SceneObject& object, const Widgets& widgets, const Surroundings& around) {
      const Affine toScreen = view * object.ToWorld();
      const Rect area = Intersection(BoundsOf(toScreen, object.LocalRect()), around.clip);
      Rect hiding;
      bool stopsAny = false;
      for (const Graphic* graphic : widgets.Drawn()) {
        const bool stops = graphic->raycastTarget && around.blocksRaycasts;
        stopsAny = stopsAny || stops;
        // An invisible graphic still counts if it stops presses.
        if (!stops && !(graphic->color.a * around.alpha > 0)) continue;
        // A graphic that stops presses does so over its whole rectangle, while any other hides
        // only where it may paint.
        const Rect part = Intersection(BoundsOf(toScreen, stops ? object.LocalRect() : graphic->Shown()), around.clip);
        // An empty `hiding` is replaced rather than joined, or the result would stretch to the
        // screen's corner.
        if (!IsEmpty(part)) hiding = IsEmpty(hiding) ? part : Around(hiding, part);
      }
      // Kept even with an empty `hiding`, since `CoveredControls` looks up a control's own area
      // here.
      painted.push_back({&object, area, hiding, stopsAny, !around.blocksRaycasts});
    };
    for (const Canvas* canvas : CanvasesOf(*camera)) WalkCanvas(*canvas, *camera, collect);
  }
  return painted;
}

bool Shares(const Rect& above, const Rect& below) {
  const Rect shared = Intersection(above, below);
  // Widgets that merely touch, or overlap by up to a pixel through rounding, share nothing.
  return !IsEmpty(shared) && shared.width > 1 && shared.height > 1;
}

// Some of it, by more than a hairline, and reaching over its edge.
bool ReachesOver(const Rect& above, const Rect& below) {
  // The lower one is grown by a pixel on each side first. Over a control that ends at 200, a
  // widget that ends at 201 does not reach over, but one that ends at 202 does.
  const Rect around = Rect::Between(below.Min() - Vec2{1, 1}, below.Max() + Vec2{1, 1});
  return Shares(above, below) && Intersection(above, around) != above;
}

// Gives `a` itself when `b` lies below it, and null when the two have no ancestor in common.
const SceneObject* CommonAncestor(const SceneObject* a, const SceneObject& b) {
  while (a && !IsPartOf(&b, *a)) a = a->Parent();
  return a;
}

// Whether what lies wholly within a control is drawn on it as a part of the same card: it takes no presses, and the
// smallest object that holds them both paints a backing under them, as a card, a row or a shelf does.
bool Decorates(const Painted& above, const SceneObject& control, const std::vector<Painted>& painted) {
  if (above.stops) return false;
  const SceneObject* card = CommonAncestor(above.object, control);
  const auto backing =
      std::find_if(painted.begin(), painted.end(), [&](const Painted& candidate) { return candidate.object == card; });
  // Without a common ancestor `card` is null and matches no painted object, so the answer is no.
  return backing != painted.end() && !IsEmpty(backing->hiding);
}

}  // namespace

struct Ui::Reached {
  const SceneObject* receiver;
  Rect area;
  Control control;
};

// One finger, from down to up.
struct Ui::Press {
  PointerEvent event;
  // The camera and the objects are Refs, as they may go away while the finger is down.
  Ref<Camera> camera;
  Ref<SceneObject> pressed;
  // May be another object than `pressed`, such as a list that scrolls when a button in it is
  // dragged.
  Ref<SceneObject> draggable;
  bool onScreenCanvas = false;
  bool over = true;  // whether the finger is still on what it pressed
  bool travelled = false;

  bool IsDragging() const { return travelled && draggable; }
  // A finger that travels in the world pans the view, and so taps nothing.
  bool CanClick() const { return !IsDragging() && (onScreenCanvas || !travelled); }
};

Ui::Ui() = default;

Ui::~Ui() = default;

// Handles the changes in their order. A change that ends a press first moves it to its last
// position, so a drag gets its final step before `End`. A finger that begins again while its old
// press is still listed ends that one first.
void Ui::RoutePointers() {
  for (const Touch& touch : Input::Get().Changes()) {
    const auto press = std::find_if(presses.begin(), presses.end(),
                                    [&](const Press& candidate) { return candidate.event.finger == touch.finger; });
    if (press != presses.end()) {
      if (touch.phase != Touch::Phase::Began) Move(*press, touch.position);
      if (touch.phase == Touch::Phase::Moved) continue;
      // `End` gets a copy and the press is erased before it, so handlers that run there find the
      // finger already released.
      const Press ended = *press;
      presses.erase(press);
      End(ended);
    }
    if (touch.phase == Touch::Phase::Began) Begin(touch);
  }
  RouteWheel();
}

// Canvases take the screen's size first, because arrangers work within them. Deeper arrangers then
// go before those above, so that a parent can measure children that have their final size. Those
// of equal depth keep the roster's order.
void Ui::Layout() {
  canvases.ForEach([](Canvas& canvas) { canvas.FitScreen(); });

  std::vector<std::pair<int, Arranger*>> byDepth;
  arrangers.ForEach([&](Arranger& arranger) { byDepth.emplace_back(DepthOf(*arranger.arranged), &arranger); });
  std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [depth, arranger] : byDepth) arranger->Arrange();
}

bool Ui::Covers(Vec2 point) const { return HitMap().At(point).onScreenCanvas; }

bool Ui::Holds(int finger) const {
  // A finger that came down in the world with nothing to drag is not held, which leaves it to the
  // game.
  return std::any_of(presses.begin(), presses.end(), [&](const Press& press) {
    return press.event.finger == finger && (press.onScreenCanvas || press.draggable);
  });
}

std::vector<Ui::Reached> Ui::Reachable() const {
  const HitMap map;
  std::vector<Reached> reached;
  std::set<const SceneObject*> listed;
  for (const auto& [object, area] : map.Candidates()) {
    const SceneObject* receiver = Receiver({object});
    // A receiver is listed only once a point is found. If one of its children is fully covered, a
    // later candidate with the same receiver still gets its chance.
    if (!receiver || listed.contains(receiver)) continue;
    const std::vector<PointerHandler*> handlers = HandlersOf(*receiver, &PointerHandler::IsControl);
    const std::optional<Vec2> point = handlers.empty() ? std::nullopt : PointThatReaches(map, receiver, area);
    if (!point) continue;

    listed.insert(receiver);
    Control& control = reached.emplace_back(Reached{receiver, area, {receiver->Path(), {}, *point}}).control;
    for (const PointerHandler* handler : handlers) {
      // The first handler with a name gives the control its name.
      if (control.handler.empty()) control.handler = handler->HandlerName();
    }
  }
  return reached;
}

std::vector<Ui::Control> Ui::Controls() const {
  std::vector<Control> controls;
  for (Reached& each : Reachable()) controls.push_back(std::move(each.control));
  return controls;
}

std::vector<std::string> Ui::Texts() const {
  std::vector<std::string> texts;
  for (const Text* text : VisibleTexts()) texts.push_back(PlainText(text->text));
  return texts;
}

std::vector<std::string> Ui::ClippedTexts() const {
  std::vector<std::string> texts;
  for (const Text* text : VisibleTexts()) {
    // Unlike `Texts`, this keeps the colour tags.
    if (text->Overflows()) texts.push_back(text->Object().Path() + ": " + text->text);
  }
  return texts;
}

std::vector<std::string> Ui::TinyTexts() const {
  std::vector<std::string> texts;
  for (const auto& [text, pixelsPerUnit] : ShownTexts()) {
    // A font shrunk to 16 units on a canvas drawn at half a pixel per unit stands 8 pixels high
    // and is listed. Exactly 10 pixels would not be.
    const float pixels = text->Layout().fontSize * pixelsPerUnit;
    if (pixels < kReadablePixels)
      texts.push_back(fmt::format("{}: {} ({:.1f} px)", text->Object().Path(), text->text, pixels));
  }
  return texts;
}

// Takes each control once, at its topmost candidate. One that no probe reaches is checked for a
// screen that shuts it off and then by its middle. One that can be reached is compared with
// everything painted after it.
std::vector<std::string> Ui::CoveredControls() const {
  const HitMap map;
  const std::vector<Painted> painted = PaintedWidgets();
  const Rect screen = Rect::Between({}, Engine::Get().ScreenSize());
  std::vector<std::string> covered;
  std::set<const SceneObject*> examined;
  const std::vector<HitMap::Candidate> candidates = map.Candidates();
  for (auto candidate = candidates.begin(); candidate != candidates.end(); ++candidate) {
    const SceneObject* receiver = Receiver({candidate->object});
    if (!receiver || !examined.insert(receiver).second) continue;
    if (HandlersOf(*receiver, &PointerHandler::IsControl).empty()) continue;
    const auto own = std::find_if(painted.begin(), painted.end(),
                                  [&](const Painted& candidate) { return candidate.object == receiver; });
    // Objects in the world are not among the painted widgets, and this leaves them out.
    if (own == painted.end()) continue;
    // A handler whose own rectangle is empty is judged by the area of the child that led to it.
    const Rect area = IsEmpty(own->area) ? candidate->area : own->area;
    // A backdrop that closes a screen when tapped lies under everything on the screen.
    if (area == screen) continue;
    const auto foreign = [&](const Painted& candidate) { return !IsPartOf(candidate.object, *receiver); };

    if (!PointThatReaches(map, receiver, area)) {
      // Under a screen that shuts off all below it, a control is out of play rather than covered.
      const bool shut = std::any_of(candidates.begin(), candidate, [&](const HitMap::Candidate& above) {
        return !IsPartOf(above.object, *receiver) && above.area == screen;
      });
      const Hit middle = map.At({std::round(area.Center().x), std::round(area.Center().y)});
      // A control that shows nothing and stops nothing itself is not reported, nor is one whose
      // middle meets no foreign object.
      if (!shut && !IsEmpty(own->hiding) && middle && !IsPartOf(middle.object, *receiver)) {
        covered.push_back(receiver->Path() + " < " + middle.object->Path());
      }
      continue;
    }
    // The painting order puts whatever is drawn above after `own`. The control's own children come
    // there too, and `foreign` passes over them.
    const auto above = std::find_if(std::next(own), painted.end(), [&](const Painted& candidate) {
      if (candidate.passing || !foreign(candidate) || !Shares(candidate.hiding, area)) return false;
      return ReachesOver(candidate.hiding, area) || !Decorates(candidate, *receiver, painted);
    });
    if (above != painted.end()) covered.push_back(receiver->Path() + " < " + above->object->Path());
  }
  return covered;
}

void Ui::Begin(const Touch& touch) {
  const Hit hit = HitMap().At(touch.position);
  // Without a hit there is no camera to convert with, and the world position stays zero.
  const Vec2 world = hit ? hit.camera->ScreenToWorld(touch.position) : Vec2{};
  Press press{.event = {touch.position, touch.position, {}, world, touch.finger},
              .camera = hit.camera,
              .pressed = Receiver(hit),
              .draggable = Receiver(hit, &PointerHandler::TakesDrags),
              .onScreenCanvas = hit.onScreenCanvas};
  // An object serves one finger at a time.
  for (const Press& other : presses) {
    // Only the later finger loses the object. Its press is still stored, so that its moves and its
    // end are matched to it.
    if (other.pressed == press.pressed) press.pressed = nullptr;
    if (other.draggable == press.draggable) press.draggable = nullptr;
  }
  // Stored before the notice, so that `Holds` already answers for this finger inside a handler.
  presses.push_back(press);
  Send(press.pressed, &PointerHandler::OnPointerDown, press.event);
}

void Ui::Move(Press& press, Vec2 position) {
  PointerEvent& event = press.event;
  if (position == event.position) return;
  // The exchange stores the new position and hands back the old: from (100, 50) to (104, 50) the
  // delta is (4, 0).
  event.delta = position - std::exchange(event.position, position);
  // Must be built before the world position is updated. The start of a drag is told the place
  // before this move, and `OnDrag` below then brings the whole step, so none of it is lost.
  const PointerEvent before = {position - event.delta, event.pressPosition, {}, event.worldPosition, event.finger};
  if (press.camera) event.worldPosition = press.camera->ScreenToWorld(position);

  // On a screen 1080 pixels high a finger must get more than 11.88 pixels from where it came down.
  // Once it has travelled, coming back does not undo that.
  if (!press.travelled && Distance(position, event.pressPosition) > kDragThreshold * Engine::Get().ScreenSize().y) {
    press.travelled = true;
    Send(press.draggable, &PointerHandler::OnBeginDrag, before);
  }
  if (press.pressed && press.over) {
    // When a drag goes to another object, the pressed one is told that the finger left, though it
    // may still be under it.
    const bool dragsOther = press.IsDragging() && press.draggable != press.pressed;
    // `over` never becomes true again, so `OnPointerExit` is sent at most once in a press.
    press.over = !dragsOther && Receiver(HitMap().At(position)) == press.pressed;
    if (!press.over) Send(press.pressed, &PointerHandler::OnPointerExit, event);
  }
  if (press.IsDragging()) Send(press.draggable, &PointerHandler::OnDrag, event);
}

void Ui::End(const Press& press) {
  const Hit hit = HitMap().At(press.event.position);
  // Decided before any notice goes out, since a handler may move or close what lies under the
  // finger. `over` is not asked, so a finger that left and came back can still click.
  const bool clicks = press.CanClick() && Receiver(hit) == press.pressed;
  // A finger has also left a thing in the world when a screen has opened over it.
  if (press.over && !press.onScreenCanvas && hit.onScreenCanvas) {
    Send(press.pressed, &PointerHandler::OnPointerExit, press.event);
  }
  // The order is fixed: up, then the click, then the end of the drag. With `OnEndDrag` there is no
  // click, because `CanClick` refuses while dragging.
  Send(press.pressed, &PointerHandler::OnPointerUp, press.event);
  if (clicks) Send(press.pressed, &PointerHandler::OnPointerClick, press.event);
  if (press.IsDragging()) Send(press.draggable, &PointerHandler::OnEndDrag, press.event);
}

void Ui::RouteWheel() {
  const float notches = Input::Get().Wheel();
  if (notches == 0) return;
  const Hit hit = HitMap().At(Input::Get().PointerPosition());
  // The wheel needs no press: it goes to the scroll view found from whatever lies under the
  // pointer.
  ScrollView* view = hit && hit.interactable ? hit.object->GetComponentInParent<ScrollView>().Get() : nullptr;
  if (view && view->Enabled()) view->Wheel(notches);
}

}  // namespace vosk
