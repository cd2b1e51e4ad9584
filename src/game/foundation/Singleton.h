// Base of the managers: one live instance of `T`, reached from anywhere. A manager that overrides one of the hooks
// below calls this one too, and describes itself as `COMPONENT(T, Component)`.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace vosk {

// Without its namespaces.
std::string ClassName(const std::type_info& type);

template <class T>
class Singleton : public Component {
 public:
  // Never fails: where the scene has none, it makes a bare one without settings.
  static T& Instance() {
    if (!instance) instance = FindComponent<T>();
    if (!instance) instance = SceneObject::Create(ClassName(typeid(T)))->template AddComponent<T>();
    return *instance;
  }
  // Neither searches nor creates.
  static bool HasInstance() { return instance != nullptr; }
  static bool IsDestroyed() { return !HasInstance(); }

 protected:
  void OnCreate() override {
    if (!instance) instance = static_cast<T*>(this);
  }
  void OnDestroy() override { instance = nullptr; }
  void OnQuit() override { instance = nullptr; }

 private:
  static inline Ref<T> instance;
};

}  // namespace vosk
