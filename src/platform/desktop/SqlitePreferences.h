// Preferences in an SQLite file, which stays locked against a second game for as long as this object lives.
// Reads come from memory. A write that fails leaves the stored value whole and is tried again with the next.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <variant>

#include "platform/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vosk {

class SqlitePreferences final : public Preferences {
 public:
  // A damaged file is moved aside; a read-only one is read, and opened again for each write. Throws when the file is
  // in use or cannot be read.
  explicit SqlitePreferences(std::string file);
  ~SqlitePreferences() override;

  bool HasKey(const std::string& key) const override { return values.contains(key); }
  int GetInt(const std::string& key, int fallback) const override;
  float GetFloat(const std::string& key, float fallback) const override;
  std::string GetString(const std::string& key, const std::string& fallback) const override;

  void SetInt(const std::string& key, int value) override { Set(key, std::int64_t{value}); }
  void SetFloat(const std::string& key, float value) override { Set(key, double{value}); }
  void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
  void CopyKey(const std::string& from, const std::string& to) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void Save() override;
  Failure Unstored() const override { return unstored; }
  std::string KeptAside() const override { return keptAside; }

 private:
  // Every kind of column, as SQLite holds it, so that a value that the game cannot read can still be kept whole.
  struct Blob {
    std::string bytes;
  };
  using Value = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;
  struct Close {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Close>;

  template <class T>
  const T* Find(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
  }
  void Set(const std::string& key, Value value);

  // These give SQLite's result code.
  int Open(bool load = true);
  int Prepare(const char* sql, Statement& statement);
  int Load();
  int Store(const std::string& key);
  void MoveAside();

  const std::string file;
  std::unique_ptr<sqlite3, Close> database;
  Statement put;
  Statement erase;
  std::map<std::string, Value> values;
  std::set<std::string> unsaved;
  bool readOnly = false;
  Failure unstored = Failure::NONE;
  std::string keptAside;
};

}  // namespace vosk
