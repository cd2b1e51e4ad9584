/*
 * Keeps the tree of owned children and what is derived along it: the effective active state, and
 * the world transform with the size. Setters of local values call `Invalidate`, which marks the
 * subtree stale, and the next read of `ToWorld` or `Size` recomputes through `Refresh`. Activity
 * spreads at once instead, through `UpdateActive`, after a switch, a creation or a change of
 * parent. `Destroy` only queues the object; the World's `Sweep` removes it later.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace vosk {
namespace {

// Whether the names from `object` upwards spell `path` from its end.
bool PathEndsIn(const SceneObject* object, std::string_view path) {
  // For b under the top-level a, "/a/b" loses "b", the slash and "a"; the "/" left over matches
  // because a has no `Parent`. Only whole names count: "ab" leaves "a" after b, which has no slash
  // at its end.
  for (; object && path.ends_with(object->Name()); object = object->Parent()) {
    path.remove_suffix(object->Name().size());
    if (path.empty()) return true;
    if (path == "/") return !object->Parent();
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
  }
  return false;
}

SceneObject* FindBelow(const SceneObject& object, std::string_view path) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = object.Child(i);
    // Nothing below an inactive object can be active, so its whole subtree is skipped.
    if (!child.IsActive()) continue;
    if (PathEndsIn(&child, path)) return &child;
    if (SceneObject* found = FindBelow(child, path)) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) { ++World::Get().objectCount; }

SceneObject::~SceneObject() {
  Expire();
  children.clear();
  components.clear();
  --World::Get().objectCount;
}

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& object = (parent ? *parent : SceneRoot()).AddChild(std::move(name));
  // `AddChild` leaves the object inactive; this switches it on, unless an ancestor is off.
  object.UpdateActive();
  return &object;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  return path.empty() ? nullptr : FindBelow(SceneRoot(), path);
}

std::string SceneObject::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

const std::string& SceneObject::LayerName() const { return Layers::Get().Name(layer); }

void SceneObject::SetActive(bool on) {
  if (activeSelf == on) return;
  activeSelf = on;
  UpdateActive();
}

// The whole subtree changes state before any component hears of it.
void SceneObject::UpdateActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  // The list is complete before the first `Sync`, so components added meanwhile do not disturb the
  // loop.
  for (Component* component : affected) component->Sync();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
  // Where the effective state stays the same, it does so for all descendants too, and the walk
  // ends. The parent must exist, which is why the World sets the root's flag directly.
  if (active == (activeSelf && parent->active)) return;
  active = !active;
  for (const auto& component : components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->SpreadActive(affected);
}

void SceneObject::Destroy() { World::Get().doomedObjects.push_back(this); }

void SceneObject::KeepAcrossScenes() { Root().kept = true; }

// The parent of a top-level object is the invisible root, known by having no parent itself; it is
// not handed out.
Ref<SceneObject> SceneObject::Parent() const { return parent && parent->parent ? parent : nullptr; }

SceneObject& SceneObject::Root() { return parent && parent->parent ? parent->Root() : *this; }

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlace) {
  if (!newParent) newParent = &SceneRoot();
  if (newParent == parent) return;
  // `IsWithin` is also true for the object itself. Without this check the subtree would end up
  // owning itself, cut off from the scene.
  if (newParent->IsWithin(this)) throw std::logic_error(name + " cannot be put inside itself");

  // Read before the move, as all three depend on the old parent.
  const Vec2 position = Position();
  const Vec2 scale = Scale();
  const float rotation = Rotation();
  // `Detach` finds the object in the old parent's list, so `parent` may change only afterwards.
  newParent->children.push_back(Detach());
  parent = newParent;
  Invalidate();
  if (keepWorldPlace) {
    const Vec2 outer = parent->Scale();
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. If the parent's scale is
    // 0 on either axis, the local scale stays as it was.
    if (outer.x != 0 && outer.y != 0) SetLocalScale({scale.x / outer.x, scale.y / outer.y});
    SetRotation(rotation);
    SetPosition(position);
  }
  // Comes last, so that components hear of a changed state when the object is already in its final
  // place.
  UpdateActive();
}

SceneObject& SceneObject::AddChild(std::string childName) {
  SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName)));
  child.parent = this;
  child.layer = layer;
  return child;
}

// Hands ownership to the caller, and dropping the result destroys the object. `parent` stays set,
// which `SetSiblingIndex` relies on to put it back.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto slot = parent->children.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*slot);
  parent->children.erase(slot);
  return self;
}

SceneObject& SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) ThrowOutOfRange(index, children.size());
  return *children[index];
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    // Siblings may share a name: if the first "a" has no "b", the search for "a/b" goes on with
    // the next "a".
    if (auto found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject* ancestor) const {
  return this == ancestor || (parent && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent->children;
  const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
  return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::unique_ptr<SceneObject> self = Detach();
  // The count no longer includes this object: with three siblings the highest index is 2, which
  // puts it at the end.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void SceneObject::SetLocalPosition(Vec2 position) {
  if (std::exchange(localPosition, position) != position) Invalidate();
}

void SceneObject::SetLocalScale(Vec2 scale) {
  if (std::exchange(localScale, scale) != scale) Invalidate();
}

void SceneObject::SetLocalRotation(float degrees) {
  if (std::exchange(localRotation, degrees) != degrees) Invalidate();
}

// The reverse of `Refresh`: from world to parent space, then less the anchor point.
void SceneObject::SetPosition(Vec2 position) { SetLocalPosition(parent->ToWorld().Undo(position) - AnchorPoint()); }

float SceneObject::Rotation() const { return localRotation + (parent ? parent->Rotation() : 0); }

void SceneObject::SetRotation(float degrees) { SetLocalRotation(degrees - parent->Rotation()); }

// Multiplies the local scales up the tree and leaves rotations out of account.
Vec2 SceneObject::Scale() const { return parent ? parent->Scale() * localScale : localScale; }

// With anchors from 0 to 1 under a parent 100 wide, a width of 80 gives a delta of -20. With equal
// anchors the delta is the size itself.
void SceneObject::SetSize(Vec2 newSize) { SetSizeDelta(newSize - parent->Size() * (anchorMax - anchorMin)); }

void SceneObject::SetSizeDelta(Vec2 delta) {
  if (std::exchange(sizeDelta, delta) != delta) Invalidate();
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin && max == anchorMax) return;
  anchorMin = min;
  anchorMax = max;
  Invalidate();
}

Vec2 SceneObject::AnchorPoint() const {
  // Measured from the parent's pivot. Under a parent 100 wide with its pivot at 0.5, both anchors
  // at 0.5 give x = 0, and both at 0 give -50, the left edge.
  return parent->Size() * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot);
}

void SceneObject::Invalidate() {
  // A stale object has only stale descendants, so the walk can stop here.
  if (std::exchange(stale, true)) return;
  for (const auto& child : children) child->Invalidate();
}

void SceneObject::Refresh() const {
  stale = false;
  if (!parent) return;
  const Vec2 right = localRotation == 0 ? Vec2{1, 0} : Vec2::FromAngle(localRotation);
  // `AnchorPoint` reads the parent's `Size()`, which refreshes a stale parent; only then may the
  // lines below use its fields directly. At 90 degrees the axes are (0, 1) and (-1, 0).
  const Affine local{right * localScale.x, Vec2{-right.y, right.x} * localScale.y, AnchorPoint() + localPosition};
  toWorld = parent->toWorld * local;
  size = parent->size * (anchorMax - anchorMin) + sizeDelta;
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
  // Set before `Attach` calls `Sync`, so the component knows its object by then.
  component->object = this;
  return *components.emplace_back(std::move(component));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = Adopt(std::move(component));
  attached.Sync();
  return attached;
}

}  // namespace vosk
