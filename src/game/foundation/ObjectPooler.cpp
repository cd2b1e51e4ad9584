/*
 * Keeps one first-in, first-out queue per object name, and beside them a map by address of what is
 * waiting, which stops an object from being queued twice. Enqueue fills both, and TakeOldest
 * empties both in step.
 */
#include "game/foundation/ObjectPooler.h"

#include "engine/content/Content.h"

namespace vosk {

void ObjectPoolerBase::Clear() {
  for (const auto& [name, queue] : queues) {
    for (const Entry& entry : queue) {
      if (entry.component) entry.component->Object().Destroy();
    }
  }
  queues.clear();
  waiting.clear();
}

Component* ObjectPoolerBase::TakeOldest(const std::string& name) {
  const auto found = queues.find(name);
  if (found == queues.end() || found->second.empty()) return nullptr;
  const Entry entry = std::move(found->second.front());
  found->second.pop_front();
  // A newer object may have taken the address of a destroyed one.
  const auto mark = waiting.find(entry.address);
  // A live entry clears its own mark. A destroyed one clears the mark only if that is dead too; a
  // live mark belongs to a newer object at the same address, still in a queue.
  if (mark != waiting.end() && (entry.component || !mark->second)) waiting.erase(mark);
  return entry.component;
}

SceneObject& ObjectPoolerBase::Make(const std::string& name, SceneObject* parent) const {
  return *Instantiate(path + name, parent);
}

void ObjectPoolerBase::Enqueue(Component& component) {
  Ref<Component>& mark = waiting[&component];
  // A mark whose object was destroyed reads as null, so a new object at that address is still
  // accepted.
  if (mark) return;
  mark = &component;
  queues[component.Object().Name()].push_back({&component, &component});
}

void ObjectPoolerBase::DropQueueIfEmpty(const std::string& name) {
  const auto found = queues.find(name);
  if (found != queues.end() && found->second.empty()) queues.erase(found);
}

void ObjectPoolerBase::Place(SceneObject& object, const std::string& name, SceneObject* parent, Vec2 scale,
                             Vec2 position, bool relativeLocal) {
  // Enqueue files an object under its current name, so this is what leads it back to the right
  // queue.
  object.SetName(name);
  object.SetParent(parent);
  object.SetLocalScale(scale);
  if (relativeLocal) {
    object.SetLocalPosition(position);
  } else {
    object.SetPosition(position);
  }
}

}  // namespace vosk
