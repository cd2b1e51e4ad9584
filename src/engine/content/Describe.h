// How a component tells content what can be set on it and called on it. In its .cpp file, inside namespace vosk:
//
//   RECORD(AttackData) { SETTINGS(damage, range); }      // a plain struct used as a setting; once in the program
//   COMPONENT(PopupMessage, Popup) {                     // with its direct base, whose lists it inherits
//     SETTINGS(messageLabel1, closeButton);              // public fields; the types they refer to must be included
//     HANDLERS(ClickYes, ClickNo);                       // public methods
//     c.Handler("Play", [](PopupMessage& self) { self.Play(); });  // for an overloaded name
//   }
//
// A class template lists its own in a public `static void DescribeShared(auto& c)` (DescribeMacros.h), which is applied
// to every component derived from it.
//
// A setting is a bool, number, string, enumeration, Vec2, Rect, Color, LayerMask, Prefab, `Ref` to an object or a
// component, `const Sprite*`, `const AudioClip*`, `Material*`, `Event`, record, or a List, OrderedMap, std::optional or
// std::shared_ptr of these.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/DescribeMacros.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vosk {

struct AudioClip;
class Material;
struct Sprite;

namespace describe {

// The objects of one copy of a template, in the template's order.
using Instance = std::span<SceneObject* const>;
// Writes one prepared value into a field of a new copy.
using Loader = std::function<void(void* field, Instance instance)>;
using ComponentTest = bool (*)(Component& component);

// One argument of a fired event.
using Argument = const void*;
struct Call {
  SceneObject* sender;
  std::span<const Argument> arguments;
};
using Invoker = std::function<void(Component& target, const Call& call)>;
// What a binding can offer a handler: a value written in content, the event's arguments, the sender.
struct Offer {
  const Node& binding;
  const Node* literal;
  std::span<const std::type_info* const> types;
};

struct Place {
  int object = -1;
  int component = -1;
};
// A handler named in content; `connect` finds its target in a new copy.
struct Binding {
  std::string name;
  std::function<std::function<void(const Call&)>(Instance)> connect;
};

// The template around the component whose settings are being prepared.
class Scope {
 public:
  virtual int Self() const = 0;
  // Without a test, only the object is looked for.
  virtual Place Resolve(const Node& reference, ComponentTest test) const = 0;
  virtual Binding Bind(const Node& binding, std::span<const std::type_info* const> types) const = 0;

 protected:
  ~Scope() = default;
};

struct Field {
  const char* name;
  void* (*locate)(void* owner);
  Loader (*prepare)(const Node& node, const Scope& scope);
};
struct Method {
  const char* name;
  std::function<Invoker(const Offer& offer)> prepare;
};
struct Class {
  const char* name = "";
  const std::type_info* base = nullptr;
  Component* (*create)() = nullptr;
  ComponentTest isInstance = nullptr;
  std::vector<Field> fields;
  std::vector<Method> methods;
};

Class& Register(const std::type_info& type, const char* name);
Loader PrepareRecord(const std::type_info& type, const Node& node, const Scope& scope);
// A lone value counts as a list of one.
std::span<const Node> Elements(const Node& node);

void Read(const Node& node, bool& value);
void Read(const Node& node, int& value);
void Read(const Node& node, long& value);
void Read(const Node& node, float& value);
void Read(const Node& node, double& value);
void Read(const Node& node, std::string& value);
void Read(const Node& node, Vec2& value);
void Read(const Node& node, Rect& value);
void Read(const Node& node, Color& value);
void Read(const Node& node, LayerMask& value);
void Read(const Node& node, Prefab& value);
void Read(const Node& node, const Sprite*& value);
void Read(const Node& node, List<const Sprite*>& value);
void Read(const Node& node, const AudioClip*& value);
void Read(const Node& node, Material*& value);
int ReadEnum(const Node& node, std::span<const std::string_view> names);
template <class E>
  requires std::is_enum_v<E>
void Read(const Node& node, E& value) {
  value = static_cast<E>(ReadEnum(node, detail::kValueNames<E>));
}

template <class V>
concept Plain = requires(const Node& node, V& value) { Read(node, value); };

template <class V>
struct Kind {
  static Loader Prepare(const Node& node, const Scope& scope) { return PrepareRecord(typeid(V), node, scope); }
};

template <class V>
Loader Prepare(const Node& node, const Scope& scope) {
  if constexpr (Plain<V>) {
    V value{};
    Read(node, value);
    return [value](void* field, Instance) { *static_cast<V*>(field) = value; };
  } else {
    return Kind<V>::Prepare(node, scope);
  }
}

template <class T>
bool IsA(Component& component) {
  return dynamic_cast<T*>(&component) != nullptr;
}

template <class T>
struct Kind<Ref<T>> {
  static constexpr bool kIsObject = std::is_same_v<T, SceneObject>;

  static Loader Prepare(const Node& node, const Scope& scope) {
    ComponentTest test = nullptr;
    if constexpr (!kIsObject) test = IsA<T>;
    return [place = scope.Resolve(node, test)](void* field, Instance instance) {
      if (place.object < 0) return;
      if constexpr (kIsObject) {
        *static_cast<Ref<T>*>(field) = instance[place.object];
      } else {
        *static_cast<Ref<T>*>(field) = static_cast<T*>(&instance[place.object]->ComponentAt(place.component));
      }
    };
  }
};

template <class T>
struct Kind<List<T>> {
  static Loader Prepare(const Node& node, const Scope& scope) {
    std::vector<Loader> loaders;
    for (const Node& item : Elements(node)) loaders.push_back(describe::Prepare<T>(item, scope));
    return [loaders](void* field, Instance instance) {
      auto& list = *static_cast<List<T>*>(field);
      list.clear();
      list.reserve(loaders.size());
      for (const Loader& load : loaders) load(&list.emplace_back(), instance);
    };
  }
};

template <class K, class V>
struct Kind<OrderedMap<K, V>> {
  static Loader Prepare(const Node& node, const Scope& scope) {
    std::vector<std::pair<K, Loader>> loaders;
    for (const Node& item : node.Map()) {
      loaders.emplace_back(K{}, describe::Prepare<V>(item, scope));
      Read(Node{Node::Kind::Scalar, {}, item.key, {}, item.file, item.line}, loaders.back().first);
    }
    return [loaders](void* field, Instance instance) {
      auto& map = *static_cast<OrderedMap<K, V>*>(field);
      map.clear();
      for (const auto& [key, load] : loaders) load(&map[key], instance);
    };
  }
};

template <class T>
struct Kind<std::shared_ptr<T>> {
  static Loader Prepare(const Node& node, const Scope& scope) {
    if (node.IsNull()) return [](void*, Instance) {};
    return [load = describe::Prepare<T>(node, scope)](void* field, Instance instance) {
      load((*static_cast<std::shared_ptr<T>*>(field) = std::make_shared<T>()).get(), instance);
    };
  }
};

template <class T>
struct Kind<std::optional<T>> {
  static Loader Prepare(const Node& node, const Scope& scope) {
    if (node.IsNull()) return [](void*, Instance) {};
    return [load = describe::Prepare<T>(node, scope)](void* field, Instance instance) {
      load(&(*static_cast<std::optional<T>*>(field) = T{}).value(), instance);
    };
  }
};

// Arguments are matched by type; a reference to an incomplete class has no `typeid`, but its pointer has.
template <class T>
const std::type_info* ArgumentType() {
  return &typeid(std::remove_cvref_t<T>*);
}

template <class... Args>
struct Kind<Event<Args...>> {
  static Loader Prepare(const Node& node, const Scope& scope) {
    const std::vector<const std::type_info*> types{ArgumentType<Args>()...};
    std::vector<Binding> bindings;
    for (const Node& item : Elements(node)) bindings.push_back(scope.Bind(item, types));
    return [bindings, self = scope.Self()](void* field, Instance instance) {
      auto& event = *static_cast<Event<Args...>*>(field);
      SceneObject* sender = instance[self];
      for (const auto& [name, connect] : bindings) {
        if (event.handlerName.empty()) event.handlerName = name;
        event.Add(sender, [sender, call = connect(instance)](Args... args) {
          const std::array<Argument, sizeof...(Args)> arguments{&args...};
          call({sender, arguments});
        });
      }
    };
  }
};

// Chooses where parameter `index` of a handler comes from.
template <class P>
std::function<P(const Call&)> PrepareParameter(const Offer& offer, std::size_t index) {
  using V = std::remove_cvref_t<P>;
  if constexpr (Plain<V>) {
    if (offer.literal && index == 0) {
      auto value = std::make_shared<V>();
      Read(*offer.literal, *value);
      return [value](const Call&) -> P { return *value; };
    }
  }
  if (index < offer.types.size() && *offer.types[index] == *ArgumentType<P>()) {
    return [index](const Call& call) -> P { return *static_cast<V*>(const_cast<void*>(call.arguments[index])); };
  }
  if constexpr (std::is_same_v<V, SceneObject>) {
    return [](const Call& call) -> P { return *call.sender; };
  } else if constexpr (std::is_same_v<P, SceneObject*> || std::is_same_v<P, Ref<SceneObject>>) {
    return [](const Call& call) -> P { return call.sender; };
  } else {
    offer.binding.Fail("the handler needs an argument that this event does not give");
  }
}

template <class T>
class Description {
 public:
  using Type = T;
  static constexpr bool kIsComponent = std::is_base_of_v<Component, T>;

  Description(const char* name, const std::type_info* base, void (*describe)(Description&))
      : info(Register(typeid(T), name)) {
    info.base = base;
    if constexpr (kIsComponent) {
      info.isInstance = IsA<T>;
      if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Component* { return new T; };
    }
    describe(*this);
    if constexpr (requires { T::DescribeShared(*this); }) T::DescribeShared(*this);
  }

  template <auto Member>
  void Setting(const char* name) {
    using V = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
    info.fields.push_back({name, [](void* owner) -> void* { return &(Cast(owner).*Member); }, Prepare<V>});
  }

  template <class R, class Owner, class... P>
  void Handler(const char* name, R (Owner::*method)(P...)) {
    AddMethod<P...>(name, method, std::index_sequence_for<P...>());
  }
  template <class R, class Owner, class... P>
  void Handler(const char* name, R (Owner::*method)(P...) const) {
    AddMethod<P...>(name, method, std::index_sequence_for<P...>());
  }
  void Handler(const char* name, void (*function)(T&)) { AddMethod<>(name, function, std::index_sequence<>()); }

 private:
  static T& Cast(void* owner) {
    if constexpr (kIsComponent) {
      return *static_cast<T*>(static_cast<Component*>(owner));
    } else {
      return *static_cast<T*>(owner);
    }
  }

  template <class... P, class Callable, std::size_t... I>
  void AddMethod(const char* name, Callable callable, std::index_sequence<I...>) {
    info.methods.push_back({name, [callable](const Offer& offer) -> Invoker {
                              if (offer.literal && sizeof...(P) == 0) offer.binding.Fail("the handler takes no value");
                              return [callable, ... sources = PrepareParameter<P>(offer, I)](
                                         Component& target, [[maybe_unused]] const Call& call) {
                                std::invoke(callable, static_cast<T&>(target), sources(call)...);
                              };
                            }});
  }

  Class& info;
};

}  // namespace describe
}  // namespace vosk

#define COMPONENT(Name, ...) VOSK_DESCRIBE(Name, &typeid(__VA_ARGS__), __COUNTER__)
#define RECORD(Name) VOSK_DESCRIBE(Name, nullptr, __COUNTER__)

#define VOSK_DESCRIBE(Name, base, counter) VOSK_DESCRIBE_AS(Name, base, counter)
#define VOSK_DESCRIBE_AS(Name, base, counter)                                                            \
  static void Describe##counter(::vosk::describe::Description<Name>& c);                                 \
  static const ::vosk::describe::Description<Name> description##counter(#Name, base, Describe##counter); \
  static void Describe##counter([[maybe_unused]] ::vosk::describe::Description<Name>& c)
