/*
 * Runs a physics ray cast and, on request, shows it as a stretched, rotated sprite. Each line is
 * an object of its own, which a routine started on its renderer destroys at the next frame, so
 * callers have nothing to clean up.
 */
#include "game/foundation/DebugRay.h"

#include "engine/graphics/SpriteRenderer.h"
#include "game/foundation/Util.h"

namespace vosk {
namespace {

constexpr float kLineWidth = 0.03f;
constexpr Color kHit{1, 0, 0, 1};
constexpr Color kMiss{0, 1, 0, 1};

Routine DestroyNextFrame(Ref<SceneObject> object) {
  co_await NextFrame();
  object->Destroy();
}

void DrawLine(Vec2 from, Vec2 to, Color color) {
  const Ref<SceneObject> object = SceneObject::Create("debug_ray");
  const Ref<SpriteRenderer> line = object->AddComponent<SpriteRenderer>();
  line->sprite = LoadSprite("Graphics/UI/white");
  line->color = color;
  line->sortingOrder = std::numeric_limits<int>::max();
  const Vec2 size = line->sprite->size / kPixelsPerUnit;
  object->SetPosition((from + to) / 2);
  object->SetRotation(Util::GetAngle(from, to));
  // The scale is relative to the sprite's own size in world units: a ray 4 long over a sprite 0.5
  // wide needs 8.
  object->SetLocalScale({Distance(from, to) / size.x, kLineWidth / size.y});
  line->Start(DestroyNextFrame(object));
}

}  // namespace

RayHit Util::DebugRaycast(Vec2 origin, Vec2 direction, float length, LayerMask mask, bool draw) {
  const RayHit hit = Raycast(origin, direction, length, mask);
  // A miss has no hit point, so the end is worked out; normalizing keeps the line `length` long
  // whatever the length of `direction`.
  if (draw) DrawLine(origin, hit ? hit.point : origin + direction.Normalized() * length, hit ? kHit : kMiss);
  return hit;
}

}  // namespace vosk
