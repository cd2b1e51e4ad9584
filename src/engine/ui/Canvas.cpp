/*
 * Paints a canvas from its own object downwards and fits screen canvases to the screen. The
 * painter hands its state down by value, so what a group, button or mask adds reaches the objects
 * below but not the siblings that follow. Enabling a canvas puts it in the Ui's roster and fits it
 * at once, which settles its camera, size and place before it is painted.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/content/Describe.h"
#include "engine/graphics/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Ui.h"

namespace vosk {
namespace {

constexpr float kOwnCameraDepth = 100;
constexpr float kTallestButton = 568;
constexpr float kPressedShade = 0.88f;
constexpr float kPressedShrink = 0.06f;
constexpr float kLongestShrink = 10;  // design pixels

// Paints one canvas. A button's feedback lives only here, so it never disturbs the places that the game sees.
class CanvasPainter {
 public:
  CanvasPainter(const Canvas& canvas, Painter& painter) : canvas(canvas), painter(painter) {}

  void Run() { PaintObject(canvas.Object(), {Surroundings::Of(canvas)}); }

 private:
  struct State {
    Surroundings around;
    Affine dip;
    float shade = 1;
    bool grey = false;
    int maskLevel = 0;
  };

  void PaintObject(const SceneObject& object, State state) {
    const Widgets widgets(object);
    // Another canvas further down paints itself through its own Paint, so its whole branch is left
    // out here.
    if (widgets.canvas && widgets.canvas != &canvas) return;
    if (widgets.group) state.around.Enter(*widgets.group);
    // Alpha is only ever multiplied by 0 to 1 on the way down, so nothing below could become
    // visible again.
    if (state.around.alpha <= 0) return;
    if (widgets.button) AddFeedback(*widgets.button, state);

    if (!widgets.mask || widgets.mask->showGraphic) {
      for (const Graphic* graphic : widgets.Drawn()) PaintGraphic(*graphic, state);
    }
    if (!widgets.mask) return PaintChildren(object, state);

    const bool shaped = widgets.mask->shape == Mask::Shape::SPRITE;
    State inside = state;
    // The dip is included so that the clip shrinks along with a pressed button.
    inside.around.Enter(*widgets.mask, BoundsOf(painter.View() * state.dip * object.ToWorld(), object.LocalRect()));
    inside.maskLevel += shaped;
    // The shape is raised before the children and lowered after them, which gives later siblings
    // the old level back. For an outermost shape that is Raise with level 0, children at level 1,
    // then Lower with level 1.
    if (shaped) PaintStencil(widgets, state, {Stencil::Use::Raise, state.maskLevel});
    PaintChildren(object, inside);
    if (shaped) PaintStencil(widgets, state, {Stencil::Use::Lower, inside.maskLevel});
  }

  void PaintChildren(const SceneObject& object, const State& state) {
    for (int i = 0; i < object.ChildCount(); ++i) {
      if (const SceneObject& child = object.Child(i); child.IsActive()) PaintObject(child, state);
    }
  }

  static void AddFeedback(const Button& button, State& state) {
    const SceneObject& object = button.Object();
    const Vec2 size = object.Size();
    if (!button.feedback || size.y >= kTallestButton) return;
    state.grey = state.grey || !button.interactable;
    if (!button.IsPressed()) return;

    // The shrink is 6 percent, but at most 10 units of the longer side: a 300 by 100 button scales
    // by 1 - 10 / 300, about 0.967, and a 100 by 60 one by 0.94. The 1 keeps an empty rectangle
    // from dividing by zero.
    const float scale = 1 - std::min(kPressedShrink, kLongestShrink / std::max({size.x, size.y, 1.f}));
    // The centre is given in world space because the dip is applied after ToWorld. It replaces the
    // dip of a button further up and does not add to it.
    state.dip = Scaling({scale, scale}, object.ToWorld()(object.LocalRect().Center()));
    state.shade = kPressedShade;
  }

  void PaintGraphic(const Graphic& graphic, const State& state) {
    const Surroundings& around = state.around;
    const Color color = graphic.color * Color{state.shade, state.shade, state.shade, around.alpha};
    // Has to come first: it sets up the brush that the lines below adjust, and the shading they
    // read.
    painter.Prepare(state.dip * graphic.Object().ToWorld(), color, graphic.material, &graphic.properties);

    Painter::Brush& brush = painter.brush;
    if (state.grey) brush.shading.effectAmount = 1;
    if (state.maskLevel > 0) brush.stencil = {Stencil::Use::AtLevel, state.maskLevel};
    brush.clip = around.clip;
    // A graphic meant for the outside of its mask is clipped only by what surrounds that mask. A
    // sprite shape then keeps its level but turns the test round, while a rectangle is cut out as
    // a hole.
    if (around.mask && brush.shading.outsideMask) {
      brush.clip = around.outerClip;
      if (around.mask->shape == Mask::Shape::SPRITE) {
        brush.stencil.use = Stencil::Use::OffLevel;
      } else {
        brush.hole = around.maskArea;
      }
    }
    if (!IsEmpty(brush.clip)) graphic.Paint(painter);
  }

  void PaintStencil(const Widgets& widgets, const State& state, Stencil stencil) {
    if (widgets.Drawn().empty()) return;
    const Graphic& shape = *widgets.Drawn().front();
    painter.Prepare(state.dip * shape.Object().ToWorld());
    painter.brush.stencil = stencil;
    shape.Paint(painter);
  }

  const Canvas& canvas;
  Painter& painter;
};

}  // namespace

COMPONENT(Canvas, Renderer) { SETTINGS(mode, referenceSize, camera); }
COMPONENT(CanvasGroup, Widget) { SETTINGS(alpha, interactable, blocksRaycasts); }
COMPONENT(Mask, Widget) { SETTINGS(shape, showGraphic); }

void Canvas::FitScreen() {
  if (mode != Mode::SCREEN) return;
  const SceneObject* parent = Object().Parent();
  if (Canvas* outer = parent ? parent->GetComponentInParent<Canvas>().Get() : nullptr) {
    camera = outer->camera;
    return;
  }

  if (!camera) camera = GetComponent<Camera>();
  if (!camera) {
    camera = Object().AddComponent<Camera>();
    // The sorting order shifts the depth by thousandths, so order 5 gives 100.005 and such cameras
    // follow the order of their canvases.
    camera->depth = kOwnCameraDepth + static_cast<float>(sortingOrder) / 1000;
  }
  for (LayerMask* mask : {&camera->cullingMask, &camera->eventMask}) {
    if (mask->bits == LayerMask::All().bits) *mask = {};
  }

  const Vec2 screen = Engine::Get().ScreenSize();
  // Without an area there is no ratio to fit to, and the divisions below would fail.
  if (screen.x <= 0 || screen.y <= 0) return;
  // Compares the two ratios by cross products. With a reference of 640 by 1136, a screen of 1536
  // by 2048 is wider and gives 852 by 1136; one of 1080 by 1920 is narrower and gives 640 by about
  // 1138.
  const bool wider = screen.x * referenceSize.y > screen.y * referenceSize.x;
  const Vec2 size = wider ? Vec2{referenceSize.y * screen.x / screen.y, referenceSize.y}
                          : Vec2{referenceSize.x, referenceSize.x * screen.y / screen.x};
  if (Object().Size() != size) Object().SetSize(size);
  if (Position() != Vec2{}) SetPosition({});
  if (camera->Position() != Vec2{}) camera->SetPosition({});
  camera->size = size.y / 2;
}

bool Canvas::IsSeenBy(const Camera& viewer, const Rect&) const {
  // A screen canvas belongs to its one camera whatever the layer masks say.
  return mode == Mode::SCREEN ? camera == &viewer : viewer.cullingMask.Has(Object().Layer());
}

void Canvas::Paint(Painter& painter) const { CanvasPainter(*this, painter).Run(); }

void Canvas::OnEnable() {
  Renderer::OnEnable();
  canvasSeat.Join(Ui::Get().canvases);
  FitScreen();
}

void Canvas::OnDisable() {
  canvasSeat.Leave();
  Renderer::OnDisable();
}

}  // namespace vosk
