// Base of the engine's parts: the running `Engine` owns one of each, and `T::Get()` reaches it.
#pragma once

namespace vosk {

template <class T>
class Current {
 public:
  static T& Get() { return *static_cast<T*>(current); }
  static bool Exists() { return current != nullptr; }

  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

 protected:
  Current() { current = this; }
  ~Current() { current = nullptr; }

 private:
  static inline Current* current = nullptr;
};

}  // namespace vosk
