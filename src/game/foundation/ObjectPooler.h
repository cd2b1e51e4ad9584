// Recycles objects made from the templates under one path. An object goes by its template's name. The pool never
// switches an object on or off: callers activate what they get, and deactivate what they put back.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace vosk {

// The part of `ObjectPooler` that does not depend on the component's type.
class ObjectPoolerBase {
 public:
  explicit ObjectPoolerBase(std::string path) : path(std::move(path)) {}

  // Destroys everything that waits.
  void Clear();
  // Both count queues, also empty ones.
  bool Has(const std::string& name) const { return queues.contains(name); }
  int Count() const { return static_cast<int>(queues.size()); }

 protected:
  // Null when the queue is empty, or its oldest entry has been destroyed.
  Component* TakeOldest(const std::string& name);
  SceneObject& Make(const std::string& name, SceneObject* parent) const;
  void Enqueue(Component& component);
  void DropQueueIfEmpty(const std::string& name);
  static void Place(SceneObject& object, const std::string& name, SceneObject* parent, Vec2 scale, Vec2 position,
                    bool relativeLocal);

 private:
  struct Entry {
    Ref<Component> component;
    const Component* address;  // its key in `waiting`, which outlasts it
  };

  std::string path;
  std::unordered_map<std::string, std::deque<Entry>> queues;
  std::unordered_map<const Component*, Ref<Component>> waiting;
};

template <class T>
class ObjectPooler : public ObjectPoolerBase {
 public:
  using ObjectPoolerBase::ObjectPoolerBase;

  // The object that has waited longest, or a new one. Throws when there is no such template.
  Ref<T> Get(const std::string& name, SceneObject* parent, Vec2 scale = {1, 1}, Vec2 position = {},
             bool relativeLocal = false) {
    Ref<T> found = static_cast<T*>(TakeOldest(name));
    if (!found) found = Make(name, parent).template GetComponent<T>();
    Place(found->Object(), name, parent, scale, position, relativeLocal);
    return found;
  }
  // An object that is waiting already is not queued again.
  void Put(T* component) {
    if (component) Enqueue(*component);
  }
  // Takes the oldest entry out for good.
  Ref<T> GetRemove(const std::string& name) {
    Ref<T> found = static_cast<T*>(TakeOldest(name));
    DropQueueIfEmpty(name);
    return found;
  }
};

}  // namespace vosk
