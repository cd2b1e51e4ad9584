/*
 * Calls component hooks phase by phase and carries out queued removals. `Join` and `Part` keep a
 * member list for each phase, and a component's `phaseSlots` lead back to its entries. `Sweep`
 * empties the doomed lists: components are switched off and get `OnDestroy` before they are freed.
 * `ClearScene` sends everything that is not kept the same way.
 */
#include "engine/scene/World.h"

namespace vosk {

SceneObject& SceneRoot() { return World::Get().Root(); }

// Set directly, since `UpdateActive` needs a parent.
World::World() : root(new SceneObject("")) { root->active = true; }

// The last objects go without a word: a game that ends properly has had `OnQuit`, and must do nothing after it.
World::~World() { root.reset(); }

void World::Run(Component::Phase phase, void (Component::*hook)()) {
  StartNewComponents();
  PhaseList& list = phases[phase];
  // Holes are closed only before the loop, because moving entries changes their slots.
  if (std::exchange(list.hasHoles, false)) {
    std::erase(list.members, nullptr);
    for (std::size_t i = 0; i < list.members.size(); ++i) list.members[i]->phaseSlots[phase] = static_cast<int>(i);
  }
  // The count is fixed first: members that join during the loop wait for the next run.
  for (std::size_t i = 0, count = list.members.size(); i < count; ++i) {
    if (Component* component = list.members[i]) Guarded(typeid(*component).name(), [&] { (component->*hook)(); });
  }
}

void World::StartNewComponents() {
  // `OnStart` may add to the list, so the loop goes by index and reaches the newcomers too.
  for (std::size_t i = 0; i < starting.size(); ++i) {
    Component* component = starting[i];
    if (!component || !component->live || component->started) continue;
    // Must precede `Join`, which would otherwise put the component back into `starting`.
    component->started = true;
    Join(*component);
    Guarded(typeid(*component).name(), [&] { component->OnStart(); });
  }
  starting.clear();
}

void World::Join(Component& component) {
  ++enableCount;
  if (!component.started) return starting.push_back(&component);
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    if (component.idlePhases & 1 << phase) continue;
    component.phaseSlots[phase] = static_cast<int>(phases[phase].members.size());
    phases[phase].members.push_back(&component);
  }
}

void World::Part(Component& component, Component::Phase phase) {
  const int slot = std::exchange(component.phaseSlots[phase], -1);
  // Not in this phase, or parted already.
  if (slot < 0) return;
  phases[phase].members[slot] = nullptr;
  phases[phase].hasHoles = true;
}

void World::Sweep() {
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    // The list is taken out first, as a farewell may doom more; the outer loop picks those up.
    for (const auto& component : std::exchange(doomedComponents, {})) {
      if (component) Remove(*component);
    }
    for (const auto& object : std::exchange(doomedObjects, {})) {
      if (object) Remove(*object);
    }
  }
}

void World::ClearScene() {
  // All of it is switched off before any of it goes, and whatever that brings into the scene goes too.
  const auto isLeaving = [](const auto& object) { return !object->kept; };
  while (std::any_of(root->children.begin(), root->children.end(), isLeaving)) {
    SceneObject& leaving = root->AddChild("");
    // Matches the root's state, so moving objects below it switches nothing on or off yet.
    leaving.active = true;
    // `leaving` is the last child and is not counted. A moved child makes room for the next at the
    // same index, so only kept ones advance `i`.
    for (int i = 0; i < root->ChildCount() - 1;) {
      root->Child(i).kept ? void(++i) : root->Child(i).SetParent(&leaving, false);
    }
    Remove(leaving);
    Sweep();
  }
}

void World::Remove(SceneObject& object) {
  object.SetActive(false);
  for (const auto& component : object.GetComponentsInChildren<Component>(true)) {
    // An earlier `OnDestroy` may have moved this one out of the subtree; then it is spared.
    if (component->Object().IsWithin(&object)) Retire(*component);
  }
  // A farewell may have switched something on again.
  object.SetActive(false);
  // The returned owner is dropped, which frees the subtree.
  object.Detach();
}

void World::Remove(Component& component) {
  Retire(component);
  // `OnDestroy` may have enabled it again.
  component.SetEnabled(false);
  std::erase_if(component.object->components, [&](const auto& owned) { return owned.get() == &component; });
}

void World::Retire(Component& component) {
  component.SetEnabled(false);
  if (component.created) Guarded(typeid(component).name(), [&] { component.OnDestroy(); });
}

void World::SendPause(bool paused) {
  for (const auto& component : FindComponents<Component>()) {
    Component& each = *component;
    // An earlier hook may have switched this one off.
    if (each.IsActive()) Guarded(typeid(each).name(), [&] { each.OnPause(paused); });
  }
}

void World::SendQuit() {
  for (const auto& component : FindComponents<Component>()) {
    Component& each = *component;
    if (each.IsActive()) Guarded(typeid(each).name(), [&] { each.OnQuit(); });
  }
}

}  // namespace vosk
