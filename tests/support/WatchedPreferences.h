// Preferences that tell of each write once it is stored, which is the moment after which a kill would find it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/Preferences.h"

namespace vosk {

// Wraps another store, which it owns, and passes each call on to it unchanged. The calls that
// alter a value or a key go through Tell; the rest leave `written` alone.
class WatchedPreferences final : public Preferences {
 public:
  // `written` must hold a function, since Tell calls it without asking and an empty one throws.
  WatchedPreferences(std::unique_ptr<Preferences> stored, std::function<void()> written)
      : stored(std::move(stored)), written(std::move(written)) {}

  bool HasKey(const std::string& key) const override { return stored->HasKey(key); }
  int GetInt(const std::string& key, int fallback) const override { return stored->GetInt(key, fallback); }
  float GetFloat(const std::string& key, float fallback) const override { return stored->GetFloat(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    return stored->GetString(key, fallback);
  }

  void SetInt(const std::string& key, int value) override { Tell(&Preferences::SetInt, key, value); }
  void SetFloat(const std::string& key, float value) override { Tell(&Preferences::SetFloat, key, value); }
  void SetString(const std::string& key, const std::string& value) override {
    Tell(&Preferences::SetString, key, value);
  }
  // Tells once, though it touches two keys.
  void CopyKey(const std::string& from, const std::string& to) override { Tell(&Preferences::CopyKey, from, to); }
  void DeleteKey(const std::string& key) override { Tell(&Preferences::DeleteKey, key); }
  void DeleteAll() override { Tell(&Preferences::DeleteAll); }
  // Sets no value, so it does not tell.
  void Save() override { stored->Save(); }
  Failure Unstored() const override { return stored->Unstored(); }
  std::string KeptAside() const override { return stored->KeptAside(); }
  bool CarriedOver() const override { return stored->CarriedOver(); }
  std::string LogKeptAside() const override { return stored->LogKeptAside(); }
  std::vector<std::string> OddKeptAside() const override { return stored->OddKeptAside(); }
  Failure Unread() const override { return stored->Unread(); }

 private:
  // `write` points to a member of the base, but the call is virtual and so runs the stored
  // object's own override. If it throws, `written` is not called. A `written` that writes through
  // this object would come back here and call itself again.
  template <class... Arguments>
  void Tell(auto write, const Arguments&... arguments) {
    ((*stored).*write)(arguments...);
    written();
  }

  std::unique_ptr<Preferences> stored;
  std::function<void()> written;
};

}  // namespace vosk
