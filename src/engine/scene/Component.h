// Base of all behaviour on a scene object. Its constructor must touch nothing but its own fields: the work starts in
// the hooks, by which time every setting and reference of its template is in place.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace vosk {

class Collider;

class Component : public Tracked {
 public:
  virtual ~Component();

  SceneObject& Object() const { return *object; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool on);
  // Between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return live; }
  // Removes this component alone, at the end of the frame.
  void Destroy();

  // Runs the routine at once, up to its first wait. The handle is empty if it ended before that, or if the object is
  // inactive, in which case it does not run. Deactivating the object ends its routines; disabling a component does not.
  RoutineHandle Start(Routine routine);
  void StopAllRoutines();
  // Calls after that much game time, whether or not the object is active then.
  void CallAfter(float seconds, Action action);
  void CancelDelayedCalls() { ++delayedCallRound; }

  // Short for the same on `Object()`.
  bool IsActive() const { return object->IsActive(); }
  void SetActive(bool on) const { object->SetActive(on); }
  Vec2 Position() const { return object->Position(); }
  void SetPosition(Vec2 position) const { object->SetPosition(position); }
  template <class T>
  Ref<T> GetComponent() const {
    return object->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return object->GetComponentInParent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return object->GetComponentInChildren<T>(includeInactive);
  }

 protected:
  // Once, when the object is first active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the component's first frame.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only if `OnCreate` has run.
  virtual void OnDestroy() {}

  // To every component on the object of either collider, enabled or not. An exit also comes at once from inside the
  // call that switches a collider off, so walk a copy of any list that these hooks change.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collider&) {}
  virtual void OnCollisionExit(Collider&) {}

  // To every component on an active object. `OnPause(false)` is a resume; none is sent at launch.
  virtual void OnPause(bool) {}
  virtual void OnQuit() {}

 private:
  friend class Physics;
  friend class SceneObject;
  friend class Scheduler;
  friend class Template;
  friend class World;

  enum Phase { kPhysicsPhase, kFramePhase, kCameraPhase, kLatePhase, kPhaseCount };

  // In this order in each frame, while active and enabled; cameras move after the tweens. A component that does not
  // override one is called once, and then leaves that list for good.
  virtual void OnPhysicsStep() { Leave(kPhysicsPhase); }
  virtual void OnFrame() { Leave(kFramePhase); }
  virtual void OnCameraFrame() { Leave(kCameraPhase); }
  virtual void OnLateFrame() { Leave(kLatePhase); }

  void Leave(Phase phase);
  // Makes the calls that bring the component in line with its switches.
  void Sync();

  SceneObject* object = nullptr;
  std::vector<std::shared_ptr<RoutineState>> routines;
  std::array<int, kPhaseCount> phaseSlots{-1, -1, -1, -1};
  int delayedCallRound = 0;
  unsigned char idlePhases = 0;
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool live = false;
};

}  // namespace vosk
