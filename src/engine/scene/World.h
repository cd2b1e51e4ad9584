// Owns every scene object, and keeps the lists of components that have work to do in a frame.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Current.h"
#include "engine/scene/Component.h"

namespace vosk {

class World : public Current<World> {
 public:
  World();
  ~World();

  SceneObject& Root() const { return *root; }
  int ObjectCount() const { return objectCount; }
  // Changes whenever a component has been switched on.
  unsigned EnableCount() const { return enableCount; }

  void RunPhysicsStep() { Run(Component::kPhysicsPhase, &Component::OnPhysicsStep); }
  void RunFrame() { Run(Component::kFramePhase, &Component::OnFrame); }
  void RunCameraFrame() { Run(Component::kCameraPhase, &Component::OnCameraFrame); }
  void RunLateFrame() { Run(Component::kLatePhase, &Component::OnLateFrame); }
  void StartNewComponents();
  // Carries out the destructions asked for, and those that they ask for.
  void Sweep();
  // Destroys, at once, every top-level object that is not kept.
  void ClearScene();
  void SendPause(bool paused);
  void SendQuit();

 private:
  friend class Component;
  friend class SceneObject;

  // Those who leave make a hole, so that the others keep their order while the list is being run.
  struct PhaseList {
    std::vector<Component*> members;
    bool hasHoles = false;
  };

  void Run(Component::Phase phase, void (Component::*hook)());
  void Join(Component& component);
  void Part(Component& component, Component::Phase phase);
  void Remove(SceneObject& object);
  void Remove(Component& component);
  void Retire(Component& component);

  std::array<PhaseList, Component::kPhaseCount> phases;
  std::vector<Ref<Component>> starting;
  std::vector<Ref<SceneObject>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  int objectCount = 0;
  unsigned enableCount = 0;
  std::unique_ptr<SceneObject> root;
};

}  // namespace vosk
