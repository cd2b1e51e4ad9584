// A component that writes down every call it gets and does whatever a test hangs on it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/physics/Collider.h"

namespace vosk {

class Probe : public Component {
 public:
  // The calls so far, as "create enable start"; frames are only counted.
  std::string Take() { return std::exchange(calls, {}); }
  void Note(const std::string& call) {
    calls += (calls.empty() ? "" : " ") + call;
    if (const Action reaction = on[call]) reaction();
  }

  std::map<std::string, Action> on;
  int frames = 0;
  int physicsSteps = 0;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnTriggerEnter(Collider& other) override { Note("+" + other.Object().Name()); }
  void OnTriggerExit(Collider& other) override { Note("-" + other.Object().Name()); }
  void OnCollisionEnter(Collider& other) override { Note("bump:" + other.Object().Name()); }
  void OnCollisionExit(Collider& other) override { Note("part:" + other.Object().Name()); }
  void OnPhysicsStep() override { ++physicsSteps; }
  void OnFrame() override {
    ++frames;
    if (const Action reaction = on["frame"]) reaction();
  }

  std::string calls;
};

inline Ref<Probe> MakeProbe(const std::string& name = "probe", SceneObject* parent = nullptr) {
  return SceneObject::Create(name, parent)->AddComponent<Probe>();
}

}  // namespace vosk
