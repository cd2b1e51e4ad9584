/*
 * Finds what lies under a point, from a picture of the scene taken at construction. The
 * constructor walks the canvases of each camera into a list of surfaces and turns it front to
 * back. At takes the first surface that contains the point and weighs it against colliders, while
 * Candidates lists surfaces and colliders with their areas on the screen. Surfaces keep plain
 * pointers and fixed areas, so a map is good only as long as those objects live and stay put.
 */
#include "engine/ui/HitMap.h"

#include "engine/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Ui.h"

namespace vosk {
namespace {

// Whether it is enabled or not, so that switching a control off never opens a way to what lies behind it.
bool HasHandler(const SceneObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const auto* handler = dynamic_cast<const PointerHandler*>(&object.ComponentAt(i));
    if (handler && handler->TakesPresses()) return true;
  }
  return false;
}

bool IsOutsideMask(const Graphic& graphic) {
  Shading shading;
  if (graphic.material) graphic.material->ApplyTo(shading);
  graphic.properties.ApplyTo(shading);
  return shading.outsideMask;
}

// That of the object's sprite, or of one beside it. Without any it lies behind everything.
std::int64_t RankOf(const SceneObject& object) {
  const SpriteRenderer* sprite = object.GetComponentInChildren<SpriteRenderer>();
  if (!sprite && object.Parent()) sprite = object.Parent()->GetComponentInChildren<SpriteRenderer>();
  return sprite ? sprite->DrawRank() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

std::vector<const Canvas*> CanvasesOf(const Camera& camera) {
  std::vector<const Canvas*> seen;
  const Rect view = camera.View();
  Ui::Get().canvases.ForEach([&](const Canvas& canvas) {
    if (canvas.IsSeenBy(camera, view)) seen.push_back(&canvas);
  });
  std::sort(seen.begin(), seen.end(), [](const Canvas* a, const Canvas* b) { return a->DrawRank() < b->DrawRank(); });
  return seen;
}

HitMap::HitMap() : cameras(Graphics::Get().SortedCameras()) {
  for (Camera* camera : cameras) {
    for (const Canvas* canvas : CanvasesOf(*camera)) Add(*canvas, *camera);
  }
  // Both lists were filled in the order of drawing, where the last is in front. Reversed, the
  // first match is the front one, and children come before their parents.
  std::reverse(cameras.begin(), cameras.end());
  std::reverse(surfaces.begin(), surfaces.end());
  // Screen canvases move ahead of world canvases; a stable partition keeps the front-to-back order
  // within both groups.
  std::stable_partition(surfaces.begin(), surfaces.end(),
                        [](const Surface& surface) { return surface.hit.onScreenCanvas; });
}

Hit HitMap::At(Vec2 point) const {
  const auto surface =
      std::find_if(surfaces.begin(), surfaces.end(), [&](const Surface& s) { return s.Contains(point); });
  const Hit widget = surface == surfaces.end() ? Hit{} : surface->hit;
  // A screen canvas wins before any collider is looked at, whichever camera shows it.
  if (widget.onScreenCanvas) return widget;

  for (Camera* camera : cameras) {
    // A world canvas competes only at its own camera, so a collider seen by a camera further in
    // front wins over it.
    Hit front = widget.camera == camera ? widget : Hit{};
    for (const Ref<Collider>& collider : OverlapPoint(camera->ScreenToWorld(point), camera->eventMask)) {
      SceneObject& object = collider->Object();
      if (!HasHandler(object)) continue;
      const std::int64_t rank = RankOf(object);
      // The test for an empty hit lets in an object without a sprite, whose rank is the lowest
      // there is. On equal ranks the earlier find stays, so a widget beats a collider.
      if (!front || rank > front.rank) front = {.object = &object, .camera = camera, .rank = rank};
    }
    if (front) return front;
  }
  return {};
}

std::vector<HitMap::Candidate> HitMap::Candidates() const {
  std::vector<Candidate> candidates;
  for (const Surface& surface : surfaces) candidates.push_back({surface.hit.object, surface.area});

  List<Ref<Collider>> colliders = FindComponents<Collider>();
  colliders.RemoveIf([](const Collider* collider) { return !collider->Enabled() || !HasHandler(collider->Object()); });
  std::stable_sort(colliders.begin(), colliders.end(),
                   [](const Collider* a, const Collider* b) { return RankOf(a->Object()) > RankOf(b->Object()); });
  const Rect screen = Rect::Between({}, Engine::Get().ScreenSize());
  for (const Camera* camera : cameras) {
    for (const Collider* collider : colliders) {
      if (!camera->eventMask.Has(collider->Object().Layer())) continue;
      // Cut to the screen, so a collider wholly outside it is no candidate.
      const Rect area = Intersection(BoundsOf(camera->ToScreen(), collider->Bounds()), screen);
      if (!IsEmpty(area)) candidates.push_back({&collider->Object(), area});
    }
  }
  return candidates;
}

void HitMap::Add(const Canvas& canvas, Camera& camera) {
  const Affine view = camera.ToScreen();
  WalkCanvas(canvas, camera, [&](SceneObject& object, const Widgets& widgets, const Surroundings& around) {
    if (!around.blocksRaycasts) return;
    const auto graphics = widgets.Drawn();
    // One graphic that takes raycasts is enough to stop a press, even without a handler. Surfaces
    // that are not interactable are listed too and carry that in their hit, so they still cover
    // what is behind them.
    const bool stops = std::any_of(graphics.begin(), graphics.end(), [](const Graphic* g) { return g->raycastTarget; });
    if (!stops && !HasHandler(object)) return;

    // The first graphic speaks for the whole object.
    const bool outside = around.mask && !graphics.empty() && IsOutsideMask(*graphics.front());
    const Rect bounds = BoundsOf(view * object.ToWorld(), object.LocalRect());
    const Rect area = Intersection(bounds, outside ? around.outerClip : around.clip);
    if (IsEmpty(area)) return;
    const Hit hit{&object, &camera, canvas.mode == Canvas::Mode::SCREEN, around.interactable, canvas.DrawRank()};
    // With a mask from 100 to 300 across, an outside graphic can be hit at 50 but not at 200,
    // where the hole is.
    surfaces.push_back({hit, area, outside ? std::optional(around.maskArea) : std::nullopt});
  });
}

bool HitMap::Surface::Contains(Vec2 point) const {
  if (!area.Contains(point) || (hole && hole->Contains(point))) return false;
  // The area is only an upright box around the object. A square turned by 45 degrees fills half of
  // its box, so the point is taken back into the object's own space and tested there.
  return hit.object->LocalRect().Contains(hit.object->ToWorld().Undo(hit.camera->ScreenToWorld(point)));
}

}  // namespace vosk
