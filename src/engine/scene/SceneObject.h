// A node of the scene: a name, a place, a rectangle for the interface, children and components.
// Its parent owns it; everyone else holds a `Ref`. Nothing is freed before the end of the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace vosk {

class Component;

class SceneObject final : public Tracked {
 public:
  // A new, active, empty object; at the scene's top level without a parent.
  static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);
  // The first active object whose name path ends in `path` ("a/b"); from the top level when it starts with "/".
  static Ref<SceneObject> Find(std::string_view path);
  ~SceneObject();

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string newTag) { tag = std::move(newTag); }
  int Layer() const { return layer; }
  const std::string& LayerName() const;
  void SetLayer(int newLayer) { layer = newLayer; }

  // The object's own switch, and whether it and all its ancestors are on.
  bool ActiveSelf() const { return activeSelf; }
  bool IsActive() const { return active; }
  void SetActive(bool on);
  // Takes effect at the end of the frame.
  void Destroy();
  // Lets the top-level object above this one survive scene loads.
  void KeepAcrossScenes();

  // Empty at the top level.
  Ref<SceneObject> Parent() const;
  SceneObject& Root();
  // Appends the object to its new parent; nothing changes when that is its parent already.
  void SetParent(SceneObject* newParent, bool keepWorldPlace = true);
  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject& Child(int index) const;
  // A descendant by its exact name path, active or not.
  Ref<SceneObject> FindChild(std::string_view path) const;
  bool IsWithin(const SceneObject* ancestor) const;
  int SiblingIndex() const;
  // Clamped. Later siblings draw over earlier ones on a canvas.
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // The local position counts from the anchor, which is the middle of the parent unless set otherwise.
  Vec2 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec2 position);
  Vec2 LocalScale() const { return localScale; }
  void SetLocalScale(Vec2 scale);
  // Degrees, anticlockwise.
  float LocalRotation() const { return localRotation; }
  void SetLocalRotation(float degrees);
  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 Scale() const;
  const Affine& ToWorld() const {
    if (stale) Refresh();
    return toWorld;
  }

  // The rectangle is as large as the span between its anchors (fractions of the parent's) plus the size delta.
  Vec2 Size() const {
    if (stale) Refresh();
    return size;
  }
  void SetSize(Vec2 newSize);
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta);
  Vec2 Pivot() const { return pivot; }
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Rect LocalRect() const { return Rect::Between(-pivot * Size(), (Vec2{1, 1} - pivot) * Size()); }

  int ComponentCount() const { return static_cast<int>(components.size()); }
  Component& ComponentAt(int index) const { return *components[index]; }

  // On an active object the new component is created and enabled before this returns.
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T*>(&Attach(std::unique_ptr<Component>(new T)));
  }
  template <class T>
  Ref<T> GetComponent() const {
    return First<T>();
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  // This object first, then its ancestors, active or not.
  template <class T>
  Ref<T> GetComponentInParent() const {
    T* found = nullptr;
    for (const SceneObject* object = this; object && !found; object = object->parent) found = object->First<T>();
    return found;
  }
  // This object first, then its descendants, depth first; those switched off only when asked for.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    Ref<T> found = First<T>();
    for (std::size_t i = 0; i < children.size() && !found; ++i) {
      if (includeInactive || children[i]->activeSelf) found = children[i]->GetComponentInChildren<T>(includeInactive);
    }
    return found;
  }
  template <class T>
  List<Ref<T>> GetComponents() const {
    List<Ref<T>> found;
    CollectOwn(found);
    return found;
  }
  template <class T>
  List<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    List<Ref<T>> found;
    Collect(found, includeInactive);
    return found;
  }

 private:
  friend class World;
  friend class Template;

  explicit SceneObject(std::string name);

  template <class T>
  T* First() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  void CollectOwn(List<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
  template <class T>
  void Collect(List<Ref<T>>& found, bool includeInactive) const {
    CollectOwn(found);
    for (const auto& child : children) {
      if (includeInactive || child->activeSelf) child->Collect(found, includeInactive);
    }
  }

  SceneObject& AddChild(std::string childName);
  std::unique_ptr<SceneObject> Detach();
  Component& Adopt(std::unique_ptr<Component> component);
  Component& Attach(std::unique_ptr<Component> component);
  void UpdateActive();
  void SpreadActive(std::vector<Component*>& affected);
  Vec2 AnchorPoint() const;
  void Invalidate();
  void Refresh() const;

  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;

  mutable Affine toWorld;
  mutable Vec2 size;
  mutable bool stale = true;  // if set, it is set on all descendants too
  bool activeSelf = true;
  bool active = false;
  bool kept = false;
  int layer = 0;

  Vec2 localPosition;
  Vec2 localScale{1, 1};
  float localRotation = 0;
  Vec2 sizeDelta;
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};

  std::string name;
  std::string tag;
};

// The invisible object above all top-level objects, kept or not.
SceneObject& SceneRoot();

// Among active objects, in scene order. Both walk the whole scene: not for every frame.
template <class T>
Ref<T> FindComponent() {
  return SceneRoot().GetComponentInChildren<T>();
}
template <class T>
List<Ref<T>> FindComponents() {
  return SceneRoot().GetComponentsInChildren<T>();
}

}  // namespace vosk
