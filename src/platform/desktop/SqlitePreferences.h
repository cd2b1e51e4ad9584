// Preferences in an SQLite file, which stays locked against a second game for as long as this object lives.
// Reads come from memory. A write that fails leaves the stored value whole and is tried again with the next.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

#include "platform/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vosk {

class SqlitePreferences final : public Preferences {
 public:
  // A damaged file is moved aside. One that cannot be written, or made, is read if it can be, and opened again for
  // each write, unless another copy of the game has saved in it since; one that cannot be read is never written. One
  // that refuses the game's rows is kept aside too, and what it held goes on in a new one. Throws when the file stays
  // locked.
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
  bool CarriedOver() const override { return carriedOver; }
  std::string LogKeptAside() const override { return logKeptAside; }
  std::vector<std::string> OddKeptAside() const override { return oddKeptAside; }
  Failure Unread() const override { return unread; }

 private:
  // Every kind of column, as SQLite holds it, so that a value that the game cannot read can still be kept whole.
  struct Blob {
    std::string bytes;
    bool operator==(const Blob&) const = default;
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
  int Load(std::map<std::string, Value>& into);
  int Store(const std::string& key);
  // None deletes the row.
  int Store(const std::string& key, const Value* value);
  // SQLITE_OK when the table gives back the value once, as it was stored, or no row for none; SQLITE_MISMATCH when it
  // gives back anything else.
  int Kept(const std::string& key);
  int Kept(const std::string& key, const Value* value);
  static bool Holds(sqlite3_stmt* row, int column, const Value& value);
  static void Bind(sqlite3_stmt* statement, const std::string& key, const Value* value);
  static Value Column(sqlite3_stmt* row, int column);
  // Read the file without writing anything beside it, and leave it closed; these give why it could not be read.
  Failure ReadAlone();
  Failure ReadCopy();
  Failure ReadFrom(const std::string& name, int flags);
  // False when the file cannot be moved.
  bool MoveAside(const char* why);
  // The file's mark, as the log may have changed it; none when it cannot be read.
  std::optional<std::uint32_t> Mark();
  // Whether the log beside the file that is open, at `path`, was begun by another file.
  bool HasLogOfAnother(const std::string& path);
  // Whether the log holds no value that the file lacks, as one that a start killed as it began leaves.
  bool LogChangesOnlyTheMark();
  // False when the log cannot be moved.
  bool SetLogAside();
  // Moves aside whatever is no file, or a link, where SQLite would open one beside the file: it would wait for ever on
  // a pipe, and refuse a link. Gives why one could not be moved.
  std::error_code SetOddAside();
  // Folds the log into the file, which takes a new mark that the new log carries.
  void BeginLog();
  // Whether the table refuses a row of the game's, or does not keep it as it was stored, as one made by hand may.
  bool Refuses();
  // Goes on in a new file with every value read so far, which takes the file's place in one step.
  int CarryOver();
  // Makes that file whole with every value read so far, in one transaction, and closes it.
  int Build(const std::string& name);
  static void RemoveBuilt(const std::string& name);
  // Opens the file for writing, which takes its lock, once a start could not; it is read first (see `asRead`).
  int TakeUp();
  void Mark(const std::string& key);

  const std::string file;
  // The file that SQLite opens, where a link in its place leads; its log and journal lie beside it.
  std::string real;
  std::unique_ptr<sqlite3, Close> database;
  Statement put;
  Statement erase;
  Statement back;
  std::map<std::string, Value> values;
  std::vector<std::string> unsaved;           // in the order they were set
  std::map<std::string, std::string> copies;  // unsaved copies, to their originals
  bool readOnly = false;
  // What the file held when the start read it without its lock. Found changed once the lock is taken, it was saved by
  // another copy of the game meanwhile, and is never written over in this run.
  std::map<std::string, Value> asRead;
  bool savedElsewhere = false;
  bool lockWaited = false;  // since the last time it was taken
  Failure unstored = Failure::NONE;
  std::string keptAside;
  bool carriedOver = false;
  bool carriedInPlay = false;
  std::string logKeptAside;
  std::vector<std::string> oddKeptAside;
  Failure unread = Failure::NONE;
};

}  // namespace vosk
