// Events and callbacks that never run once their owner is gone.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace vosk {

using Action = std::function<void()>;

// Wraps a lambda or a method of `owner` as a callback that does nothing once `owner` is destroyed.
template <class Owner, class Callback>
auto Bind(Owner* owner, Callback callback) {
  return [owner = Ref<Owner>(owner), callback = std::move(callback)](auto&&... args) mutable {
    if (!owner) return;
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      (owner.Get()->*callback)(std::forward<decltype(args)>(args)...);
    } else {
      callback(std::forward<decltype(args)>(args)...);
    }
  };
}

// The part of `Event` that does not depend on its arguments.
class EventBase {
 public:
  // Removes every listener that `owner` added.
  void RemoveAll(const Tracked* owner);
  void Clear();
  bool HasListeners() const;

  // The first handler that content bound to this event, or nothing.
  std::string handlerName;

 protected:
  using MethodKey = std::array<char, 2 * sizeof(void*)>;
  struct Listener {
    Ref<const Tracked> owner;  // emptied on removal
    const char* place = "";
    MethodKey method{};
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  template <class Callback>
  static MethodKey KeyOf(const Callback& callback) {
    MethodKey key{};
    if constexpr (std::is_member_function_pointer_v<Callback>) std::memcpy(key.data(), &callback, sizeof callback);
    return key;
  }
  void Append(std::shared_ptr<Listener> listener);
  void Drop(const Tracked* owner, const MethodKey& method);

  // Replaced, never changed, so that a firing keeps its own list whatever the listeners do.
  std::shared_ptr<const Listeners> listeners;
};

// Listeners run in the order they were added. One added during a firing waits for the next; one removed during a
// firing no longer runs. A listener that fails is logged and does not stop the others.
template <class... Args>
class Event : public EventBase {
 public:
  // `callback` is a method of `owner` or a lambda.
  template <class Owner, class Callback>
  void Add(Owner* owner, Callback callback) {
    auto listener = std::make_shared<Typed>();
    listener->owner = owner;
    listener->place = typeid(Owner).name();
    listener->method = KeyOf(callback);
    listener->call = Bind(owner, std::move(callback));
    Append(std::move(listener));
  }
  // Adds the method unless it is there already, in which case it moves to the end.
  template <class Owner, class Method>
  void AddOnce(Owner* owner, Method method) {
    Remove(owner, method);
    Add(owner, method);
  }
  template <class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(const Tracked* owner, Method method) {
    Drop(owner, KeyOf(method));
  }

  void operator()(Args... args) const {
    const auto current = listeners;
    if (!current) return;
    for (const auto& listener : *current) {
      if (listener->owner) Guarded(listener->place, [&] { static_cast<Typed&>(*listener).call(args...); });
    }
  }

 private:
  struct Typed : Listener {
    std::function<void(Args...)> call;
  };
};

}  // namespace vosk
