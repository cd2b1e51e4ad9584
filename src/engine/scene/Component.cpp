/*
 * Keeps the hooks of a component in line with its switches, and passes routines, delayed calls and
 * removal to `Scheduler` and `World`. `Sync` compares the switches with the state last reached and
 * makes the calls that are due.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace vosk {

Component::~Component() {
  Expire();
  StopAllRoutines();
}

void Component::SetEnabled(bool on) {
  enabled = on;
  // Without an object the switch is only stored.
  if (object) Sync();
}

void Component::Destroy() { World::Get().doomedComponents.push_back(this); }

RoutineHandle Component::Start(Routine routine) { return Scheduler::Get().Start(*this, std::move(routine)); }

void Component::StopAllRoutines() {
  for (const auto& routine : routines) routine->Stop();
  routines.clear();
}

void Component::CallAfter(float seconds, Action action) {
  Scheduler::Get().CallAfter(*this, seconds, std::move(action));
}

void Component::Leave(Phase phase) {
  idlePhases |= 1 << phase;
  World::Get().Part(*this, phase);
}

void Component::Sync() {
  const char* place = typeid(*this).name();
  if (IsActive() && !created) {
    // Set before the hook runs, so a `Sync` from inside `OnCreate` does not call it again.
    created = true;
    Guarded(place, [&] { OnCreate(); });
  }
  if (live == (enabled && IsActive())) return;
  // Flipped before the hooks, so one that calls `SetEnabled` starts the opposite change instead of
  // repeating this one.
  live = !live;
  if (live) {
    World::Get().Join(*this);
    Guarded(place, [&] { OnEnable(); });
  } else {
    for (int phase = 0; phase < kPhaseCount; ++phase) World::Get().Part(*this, static_cast<Phase>(phase));
    Guarded(place, [&] { OnDisable(); });
  }
}

}  // namespace vosk
