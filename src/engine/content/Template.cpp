/*
 * Turns a parsed YAML body into a flat list of object plans from which copies are built. The
 * constructor first lists all objects and components, then prepares each component's settings
 * against the complete list, where Surroundings turns names into indices. Build keeps the same
 * order with live objects: it creates everything, then runs the prepared loaders. An object has
 * the same index in the plan and in the built instance, so a place found once holds for each copy.
 */
#include "engine/content/Template.h"

#include <fmt/format.h>

#include "engine/content/Classes.h"

namespace vosk {
namespace {

using describe::Read;

// Points run from 0 to 1 with y growing upwards, so "top" has y = 1. An axis whose min and max
// differ stretches, as x does in "fill_x".
struct NamedAnchor {
  std::string_view name;
  Vec2 min;
  Vec2 max;
};

constexpr NamedAnchor kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top_left", {0, 1}, {0, 1}},
    {"top_right", {1, 1}, {1, 1}},          {"bottom_left", {0, 0}, {0, 0}},
    {"bottom_right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill_x", {0, 0.5f}, {1, 0.5f}},       {"fill_y", {0.5f, 0}, {0.5f, 1}},
    {"fill_top", {0, 1}, {1, 1}},           {"fill_bottom", {0, 0}, {1, 0}},
    {"fill_left", {0, 0}, {0, 1}},          {"fill_right", {1, 0}, {1, 1}},
};

const NamedAnchor& AnchorNamed(const Node& name) {
  for (const NamedAnchor& anchor : kAnchors) {
    if (anchor.name == name.Text()) return anchor;
  }
  name.Fail("unknown anchor " + name.text);
}

// "tree#2" is named "tree".
std::string WithoutNumber(const std::string& key) { return key.substr(0, key.find('#')); }

// "object:Class.Method(value)", where all but the method is optional.
struct HandlerText {
  std::string object;
  std::string className;
  std::string method;
  std::optional<Node> value;

  explicit HandlerText(const Node& binding) : method(binding.Text()) {
    // The argument is cut off before the marks are sought, so that the dot in "Pull(0.5)" is not
    // taken for the one after a class. "Pull()" gives an empty value, "Pull" none.
    if (const auto open = method.find('('); open != method.npos && method.ends_with(')')) {
      value = binding;
      value->text = method.substr(open + 1, method.size() - open - 2);
      method.erase(open);
    }
    // The object goes first, since its path may hold dots, as in "../Door:Pull". "Door:Lever.Pull"
    // splits into "Door", "Lever" and "Pull".
    object = TakeUpTo(':');
    className = TakeUpTo('.');
  }

 private:
  std::string TakeUpTo(char mark) {
    const auto end = method.find(mark);
    if (end == method.npos) return {};
    return std::exchange(method, method.substr(end + 1)).substr(0, end);
  }
};

// Searches depth first: an object's own components come before those of its children, and a child
// that is not active is skipped with all below it.
Component* FindRunning(const SceneObject& object, describe::ComponentTest test) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    if (test(object.ComponentAt(i))) return &object.ComponentAt(i);
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (Component* found = object.Child(i).IsActive() ? FindRunning(object.Child(i), test) : nullptr) return found;
  }
  return nullptr;
}

}  // namespace

// Finds what the references and handlers of one object's components mean.
class Template::Surroundings final : public describe::Scope {
 public:
  Surroundings(const std::vector<Object>& objects, int self) : objects(objects), self(self) {}

  int Self() const override { return self; }

  // An empty reference gives a default Place, not a failure. Without a test the nearest object of
  // that name is enough; with one, same-named objects that lack a fitting component are passed
  // over.
  describe::Place Resolve(const Node& reference, describe::ComponentTest test) const override {
    if (reference.Text().empty()) return {};
    const std::vector<int> candidates = Named(reference.text);
    if (candidates.empty()) reference.Fail("no object is named " + reference.text);
    if (!test) return {candidates.front()};
    const auto place = FirstPart(candidates, [&](const Part& part) { return test(describe::SampleOf(*part.type)); });
    if (!place) reference.Fail(reference.text + " lacks the component that this setting refers to");
    return *place;
  }

  // Looks for the method within this template first. If no object was named and nothing here fits,
  // a named class is enough: its component is then sought in the running scene at each call, and a
  // call that finds none throws. An unknown handler fails already here, while the template is
  // being prepared.
  describe::Binding Bind(const Node& binding, std::span<const std::type_info* const> types) const override {
    const HandlerText handler(binding);
    const describe::Class* named = describe::FindComponentClass(handler.className);
    if (!named && !handler.className.empty()) binding.Fail("unknown component " + handler.className);

    // Without an object, this one and its ancestors are tried before all others, so an enclosing
    // component wins over a sibling's.
    const auto place = FirstPart(handler.object.empty() ? Upwards() : Named(handler.object), [&](const Part& part) {
      return describe::FindMethod(*part.type, handler.method) &&
             (!named || named->isInstance(describe::SampleOf(*part.type)));
    });
    const describe::Class* type = place ? objects[place->object].parts[place->component].type : named;
    const describe::Method* method = type ? describe::FindMethod(*type, handler.method) : nullptr;
    if (!method || (!place && !handler.object.empty())) binding.Fail("unknown handler " + binding.text);

    const describe::Invoker invoke = method->prepare({binding, handler.value ? &*handler.value : nullptr, types});
    // The function captures copies and nothing of this Surroundings, which is gone by the time an
    // instance is built.
    return {handler.method, [=](describe::Instance instance) -> std::function<void(const describe::Call&)> {
              if (place) {
                Component* target = &instance[place->object]->ComponentAt(place->component);
                // Qualified because the member Bind hides the free one, whose wrapper makes the
                // call do nothing once the target is destroyed.
                return vosk::Bind(target, [=](const describe::Call& call) { invoke(*target, call); });
              }
              return [=](const describe::Call& call) {
                Component* target = FindRunning(SceneRoot(), type->isInstance);
                if (!target) throw std::runtime_error(fmt::format("no {} is there for {}", type->name, method->name));
                invoke(*target, call);
              };
            }};
  }

 private:
  std::optional<describe::Place> FirstPart(const std::vector<int>& candidates, auto&& suits) const {
    for (const int index : candidates) {
      const auto& parts = objects[index].parts;
      const auto found = std::find_if(parts.begin(), parts.end(), suits);
      if (found != parts.end()) return describe::Place{index, static_cast<int>(found - parts.begin())};
    }
    return std::nullopt;
  }

  // Every object: those below this one, level by level, and this one; then the same for each ancestor.
  const std::vector<int>& Nearest() const {
    // Filled on first use and kept. A filled list holds at least this object, so empty means not
    // yet filled.
    if (!nearest.empty()) return nearest;
    // `done` is the branch just listed and is left out one level up, so that no object comes
    // twice. If A has the childless children B and C, the order from B is B, C, A.
    for (int top = self, done = -1; top >= 0; done = std::exchange(top, objects[top].parent)) {
      std::size_t next = nearest.size();
      std::copy_if(objects[top].children.begin(), objects[top].children.end(), std::back_inserter(nearest),
                   [&](int child) { return child != done; });
      for (; next < nearest.size(); ++next) {
        const std::vector<int>& children = objects[nearest[next]].children;
        nearest.insert(nearest.end(), children.begin(), children.end());
      }
      nearest.push_back(top);
    }
    return nearest;
  }

  std::vector<int> Upwards() const {
    std::vector<int> order;
    for (int index = self; index >= 0; index = objects[index].parent) order.push_back(index);
    order.insert(order.end(), Nearest().begin(), Nearest().end());
    return order;
  }

  std::vector<int> Named(std::string_view path) const {
    if (path == ".") return {self};
    // Each "../" moves the search one object up: "../Door" looks for "Door" from the parent, and
    // ".." alone is the parent itself.
    if (path.starts_with("..")) {
      const int parent = objects[self].parent;
      if (parent < 0) return {};
      return Surroundings(objects, parent).Named(path.size() > 3 ? path.substr(3) : ".");
    }
    std::vector<int> found;
    std::copy_if(Nearest().begin(), Nearest().end(), std::back_inserter(found),
                 [&](int index) { return PathEndsIn(index, path); });
    return found;
  }

  bool PathEndsIn(int index, std::string_view path) const {
    // Names are compared from the last one back through the parents, so "Room/Door" fits a Door
    // directly under a Room. Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::size_t slash = path.rfind('/');
    if (index < 0 || objects[index].name != path.substr(slash + 1)) return false;
    return slash == path.npos || PathEndsIn(objects[index].parent, path.substr(0, slash));
  }

  const std::vector<Object>& objects;
  const int self;
  mutable std::vector<int> nearest;
};

Template::Template(const std::string& path, const Node& body) {
  AddObject(Prefab{path}.Name(), body, -1);
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const Surroundings surroundings(objects, static_cast<int>(i));
    for (Part& part : objects[i].parts) {
      // Needs the finished list, since a setting may refer to an object further down. `settings`
      // is cleared because it points into the caller's `body`.
      part.load = describe::PrepareSettings(*part.type, *std::exchange(part.settings, nullptr), surroundings);
    }
  }
}

void Template::AddObject(std::string name, const Node& body, int parent) {
  // Later steps go through the index, because a nested AddObject grows `objects` and could leave a
  // reference dangling.
  const int index = static_cast<int>(objects.size());
  if (parent >= 0) objects[parent].children.push_back(index);
  objects.push_back({.name = std::move(name), .parent = parent});
  for (const Node& entry : body.Map()) {
    if (entry.key.starts_with('/')) {
      // The parser refuses a key given twice, so like siblings are written "/tree#1" and
      // "/tree#2"; both are named "tree".
      AddObject(WithoutNumber(entry.key.substr(1)), entry, index);
    } else if (std::isupper(static_cast<unsigned char>(entry.key[0]))) {
      const describe::Class* type = describe::FindComponentClass(WithoutNumber(entry.key));
      if (!type || !type->create) entry.Fail("unknown component " + entry.key);
      const Node* enabled = entry.Find("enabled");
      objects[index].parts.push_back({type, &entry, !enabled || enabled->Bool()});
    } else {
      ReadKey(objects[index], entry);
    }
  }
  // Applied last because it needs the anchors and the pivot, whatever the order of the keys.
  if (const Node* margin = body.Find("margin")) ApplyMargin(objects[index], *margin);
}

void Template::ReadKey(Object& object, const Node& entry) {
  const std::string& key = entry.key;
  if (key == "position") return Read(entry, object.position);
  if (key == "size") return Read(entry, object.size);
  if (key == "scale") return Read(entry, object.scale);
  if (key == "rotation") return Read(entry, object.rotation);
  if (key == "active") return Read(entry, object.active);
  if (key == "tag") return Read(entry, object.tag);
  if (key == "anchor") return ReadAnchor(object, entry);
  if (key == "pivot") return entry.IsScalar() ? void(object.pivot = AnchorNamed(entry).min) : Read(entry, object.pivot);
  if (key == "layer") {
    LayerMask mask;
    Read(entry, mask);
    object.layer = Layers::Get().Index(entry.Text());
  } else if (key != "margin" && key != "vars") {
    entry.Fail("an object has no key " + key);
  }
}

void Template::ReadAnchor(Object& object, const Node& anchor) {
  if (anchor.IsScalar()) {
    object.anchorMin = AnchorNamed(anchor).min;
    object.anchorMax = AnchorNamed(anchor).max;
  } else if (anchor.items.size() == 4) {
    object.anchorMin = {anchor.items[0].Float(), anchor.items[1].Float()};
    object.anchorMax = {anchor.items[2].Float(), anchor.items[3].Float()};
  } else {
    Read(anchor, object.anchorMin);
    object.anchorMax = object.anchorMin;
  }
}

// A list runs left, top, right, bottom; one number serves all four sides. With 10, 20, 30, 40 on
// "fill" and the pivot at 0.5, x gets size -(10 + 30) = -40 and position 10 - 40 * 0.5 = -10,
// while y gets size -60 and position 40 - 60 * 0.5 = 10. An axis that does not stretch keeps its
// own size and position.
void Template::ApplyMargin(Object& object, const Node& margin) {
  if (!margin.IsScalar() && margin.items.size() != 4) margin.Fail("expected one number or four");
  const auto side = [&](int index) { return margin.IsScalar() ? margin.Float() : margin.items[index].Float(); };
  const auto apply = [&](float Vec2::*axis, float low, float high) {
    if (object.anchorMin.*axis == object.anchorMax.*axis) return;
    object.size.*axis = -(low + high);
    object.position.*axis = low - (low + high) * (object.pivot.*axis);
  };
  apply(&Vec2::x, side(0), side(2));
  apply(&Vec2::y, side(3), side(1));
}

SceneObject& Template::Build(SceneObject& parent) const {
  std::vector<SceneObject*> instance;
  instance.reserve(objects.size());
  for (const Object& plan : objects) {
    // Parents stand before their children in the list, so the parent's copy exists by now.
    SceneObject& object = (plan.parent < 0 ? parent : *instance[plan.parent]).AddChild(plan.name);
    instance.push_back(&object);
    object.tag = plan.tag;
    object.layer = plan.layer.value_or(object.layer);
    object.activeSelf = plan.active;
    object.localPosition = plan.position;
    object.localRotation = plan.rotation;
    object.localScale = plan.scale;
    object.sizeDelta = plan.size;
    object.pivot = plan.pivot;
    object.anchorMin = plan.anchorMin;
    object.anchorMax = plan.anchorMax;
    for (const Part& part : plan.parts) {
      object.Adopt(std::unique_ptr<Component>(part.type->create())).enabled = part.enabled;
    }
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    for (std::size_t j = 0; j < objects[i].parts.size(); ++j) {
      // Runs once every component exists, since a setting may point to one in a later object.
      objects[i].parts[j].load(instance[i]->components[j].get(), instance);
    }
  }
  return *instance.front();
}

SceneObject& Template::Instantiate(SceneObject& parent) const {
  SceneObject& object = Build(parent);
  object.UpdateActive();
  return object;
}

void Template::InstantiateAsScene() const {
  SceneObject& root = SceneRoot();
  // The template's own top object only carries the children here; it is destroyed when this
  // function ends.
  const std::unique_ptr<SceneObject> scene = Build(root).Detach();
  std::vector<Component*> affected;
  for (auto& object : std::exchange(scene->children, {})) {
    object->parent = &root;
    root.children.emplace_back(std::move(object))->SpreadActive(affected);
  }
  // Waits until all children hang under the root, so that the first component synced already has
  // the whole scene around it.
  for (Component* component : affected) component->Sync();
}

}  // namespace vosk
