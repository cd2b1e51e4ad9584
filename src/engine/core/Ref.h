// `Ref<T>` points at a scene object or component without owning it, and reads as empty once that is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace vosk {

[[noreturn]] void ThrowEmptyRef();

// Base of everything a `Ref` can point at.
class Tracked {
 public:
  // Shared by an object and its refs; it goes with the last of them.
  struct Life {
    int holders = 1;
    bool alive = true;

    static Life* Hold(Life* life) {
      if (life) ++life->holders;
      return life;
    }
    static void Release(Life* life) {
      if (life && --life->holders == 0) delete life;
    }
  };

  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked() = default;
  ~Tracked() {
    Expire();
    Life::Release(life);
  }
  void Expire() { life->alive = false; }

 private:
  template <class T>
  friend class Ref;

  Life* const life = new Life;
};

// Converts to and from `T*`. `T` may be only declared where the ref is merely held, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), life(target ? Life::Hold(static_cast<const Tracked*>(target)->life) : nullptr) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}
  Ref(const Ref& other) : target(other.target), life(Life::Hold(other.life)) {}
  Ref(Ref&& other) noexcept : target(other.target), life(std::exchange(other.life, nullptr)) {}
  ~Ref() { Life::Release(life); }
  Ref& operator=(Ref other) noexcept {
    target = other.target;
    std::swap(life, other.life);
    return *this;
  }

  T* Get() const { return life && life->alive ? target : nullptr; }
  operator T*() const { return Get(); }
  // Both throw when the ref is empty.
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life || !life->alive) ThrowEmptyRef();
    return target;
  }
  // Empty when the target is no `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

 private:
  using Life = Tracked::Life;

  T* target = nullptr;
  Life* life = nullptr;
};

}  // namespace vosk
