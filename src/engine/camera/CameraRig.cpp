/*
 * Works out each frame where the camera stands and how much it shows. The targets give a goal, the
 * limits confine it, and the camera either eases towards it or, while entering a room, travels
 * there in a set time. The shake is added last and kept apart in `shakeOffset`, so that following
 * and confining work from the unshaken centre.
 */
#include "engine/camera/CameraRig.h"

#include "engine/camera/CameraRooms.h"
#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "engine/graphics/Geometry.h"

namespace vosk {
namespace {

float ConfinedAlong(float center, float halfView, float min, float max) {
  // With a half view of 3, a span of 0 to 10 turns 9 into 7, while a span of 0 to 4 is too small
  // and gives its middle, 2.
  return max - min > 2 * halfView ? std::clamp(center, min + halfView, max - halfView) : (min + max) / 2;
}

}  // namespace

COMPONENT(CameraRig, Component) { SETTINGS(smoothTime, leftBoundary, rightBoundary, bottomBoundary, topBoundary); }

float CameraRig::Progress::Advance(float delta) {
  elapsed += delta;
  // A length of zero is done at once and never reaches the division.
  return Done() ? 1 : Evaluate(ease, elapsed / seconds);
}

void CameraRig::AddTarget(SceneObject* object, Vec2 influence, float blendSeconds, Vec2 offset) {
  // Adding an object again replaces its entry and restarts its blend, so that it never counts
  // twice.
  RemoveTarget(object);
  if (object) targets.push_back({object, influence, offset, Center(), blendSeconds});
}

void CameraRig::RemoveTarget(const SceneObject* object) {
  targets.RemoveIf([&](const Target& target) { return target.object == object; });
}

Ref<SceneObject> CameraRig::FirstTarget() const {
  for (const Target& target : targets) {
    if (target.object) return target.object;
  }
  return nullptr;
}

// The offset goes on after confining, so `Center` gives back the confined point; a shake may thus
// show a little beyond the limits.
void CameraRig::MoveTo(Vec2 center) { SetPosition(Confined(center) + shakeOffset); }

void CameraRig::ChangeSize(float size, float seconds, Ease ease) {
  // A new size drops the change still under way, which would otherwise overwrite it next frame.
  resize.reset();
  if (seconds > 0) {
    resize = {GameCamera().size, size, {seconds, ease}};
  } else {
    GameCamera().size = size;
  }
}

void CameraRig::Shake(float seconds, Vec2 strength, int vibrato, float randomness) {
  // `swing` starts at -1, so the first step takes `to` over as `from`: a new shake begins where
  // the old one had the camera.
  tremor = {.strength = strength,
            .vibrato = std::max(vibrato, 1),
            .randomness = randomness,
            .progress = {seconds},
            .angle = Random::Range(0.f, 360.f),
            .to = shakeOffset};
}

void CameraRig::OnCameraFrame() {
  const float delta = Time::Delta();
  targets.RemoveIf([](const Target& target) { return !target.object; });
  for (Target& target : targets) target.age += delta;

  // The size comes before the centre, since confining depends on how much the view shows.
  if (resize) {
    GameCamera().size = Lerp(resize->from, resize->to, resize->progress.Advance(delta));
    if (resize->progress.Done()) resize.reset();
  }

  Vec2 center;
  if (travel) {
    // The goal is worked out afresh each frame, so the travel ends on a moving target. Without
    // targets it ends at the nearest allowed point to its start.
    center = Lerp(travel->from, Confined(targets.empty() ? travel->from : Goal()), travel->progress.Advance(delta));
    if (travel->progress.Done()) travel.reset();
  } else {
    // With the default 0.15, a step of 0.15 s covers about 63% of the way, and the result does not
    // hang on the frame rate. Confining the goal first keeps a target far outside from speeding up
    // the approach to the edge.
    center = Confined(Lerp(Center(), Confined(Goal()), smoothTime > 0 ? 1 - std::exp(-delta / smoothTime) : 1));
  }

  // Must follow the lines above, where `Center` still subtracts the offset of the last frame.
  shakeOffset = AdvanceShake(delta);
  if (center + shakeOffset != Position()) SetPosition(center + shakeOffset);
}

Vec2 CameraRig::Goal() const {
  Vec2 sum;
  Vec2 weight;
  for (const Target& target : targets) {
    if (!target.object) continue;
    const float blend =
        target.age < target.blendSeconds ? Evaluate(Ease::InOutSine, target.age / target.blendSeconds) : 1;
    // Influence works on each axis by itself. Targets at x 0 and 8 with influences 1 and 3 give 24
    // / 4 = 6.
    sum += Lerp(target.origin, target.object->Position() + target.offset, blend) * target.influence;
    weight += target.influence;
  }
  // An axis on which no target has weight stays put, so an influence of {1, 0} follows sideways
  // only.
  return {weight.x > 0 ? sum.x / weight.x : Center().x, weight.y > 0 ? sum.y / weight.y : Center().y};
}

CameraRig::Bounds CameraRig::Limits() const {
  Bounds limits{{leftBoundary, bottomBoundary}, {rightBoundary, topBoundary}};
  const CameraRooms* rooms = GetComponent<CameraRooms>();
  if (!rooms || !rooms->Enabled()) return limits;
  // A negative index counts as the first room.
  const int index = std::max(rooms->CurrentRoom(), 0);
  if (!rooms->rooms.HasIndex(index) || IsEmpty(rooms->rooms[index].area)) return limits;

  // Boundaries that leave the view no room within the room give way to it.
  const Rect& room = rooms->rooms[index].area;
  const Vec2 view = GameCamera().ViewSize();
  for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
    const float min = std::max(limits.min.*axis, room.Min().*axis);
    const float max = std::min(limits.max.*axis, room.Max().*axis);
    // Decided for each axis alone. In a room from 0 to 10 with a left boundary of 7, a view 6 wide
    // does not fit the remaining 3, so 0 to 10 applies.
    const bool fits = max - min >= view.*axis;
    limits.min.*axis = fits ? min : room.Min().*axis;
    limits.max.*axis = fits ? max : room.Max().*axis;
  }
  return limits;
}

Vec2 CameraRig::Confined(Vec2 center) const {
  const auto [min, max] = Limits();
  const Vec2 half = GameCamera().ViewSize() / 2;
  return {ConfinedAlong(center.x, half.x, min.x, max.x), ConfinedAlong(center.y, half.y, min.y, max.y)};
}

Vec2 CameraRig::AdvanceShake(float delta) {
  if (!tremor) return {};
  const float strengthLeft = 1 - tremor->progress.Advance(delta);
  if (tremor->progress.Done()) {
    tremor.reset();
    return {};
  }

  const float swings = tremor->progress.elapsed * tremor->vibrato;
  // At 10 swings a second, 0.25 s gives 2.5: swing 2, half over. A long frame that skips swings
  // still turns only once.
  if (const int swing = FloorToInt(swings); swing != tremor->swing) {
    tremor->swing = swing;
    // Randomness 0 turns exactly about; 0.1 strays by up to 18 degrees.
    tremor->angle += 180 + Random::Range(-180.f, 180.f) * tremor->randomness;
    // The last end point becomes the new start, so the path has no jump.
    tremor->from = std::exchange(tremor->to, Vec2::FromAngle(tremor->angle) * tremor->strength);
  }
  return Lerp(tremor->from, tremor->to, Evaluate(Ease::OutQuad, swings - tremor->swing)) * strengthLeft;
}

}  // namespace vosk
