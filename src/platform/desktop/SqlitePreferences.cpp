#include "platform/desktop/SqlitePreferences.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>

#include "platform/Platform.h"

namespace vosk {
namespace {

// The lock comes first: it keeps a second game out, and spares the log its shared memory.
constexpr const char* kSetUp =
    "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
    "BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value); COMMIT;";

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// SQLite names a full disk and a read-only file itself; behind a failure to read or write, the system's error may.
Preferences::Failure Why(int result, int error) {
  using enum Preferences::Failure;
  if (result != SQLITE_IOERR && result != SQLITE_CANTOPEN) error = 0;
  if (result == SQLITE_FULL || error == ENOSPC || error == EDQUOT) return FULL;
  if (result == SQLITE_READONLY || result == SQLITE_PERM || error == EROFS || error == EACCES || error == EPERM) {
    return READ_ONLY;
  }
  return result == SQLITE_IOERR || result == SQLITE_CANTOPEN ? DISK_ERROR : REFUSED;
}

std::string ColumnBytes(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

void SqlitePreferences::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

void SqlitePreferences::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqlitePreferences::SqlitePreferences(std::string path) : file(std::move(path)) {
  int result = Open();
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    MoveAside();
    result = Open();
  }
  // Play goes on from what the file holds; the player is told at the first change, and each change tries again.
  if (result == SQLITE_READONLY) {
    result = Load();
    readOnly = true;
  }
  if (result == SQLITE_BUSY) throw std::runtime_error(file + " is in use: the game is already running");
  if (result != SQLITE_OK) throw std::runtime_error(fmt::format("cannot write {}: {}", file, sqlite3_errstr(result)));
}

SqlitePreferences::~SqlitePreferences() { Save(); }

int SqlitePreferences::Open(bool load) {
  sqlite3* opened = nullptr;
  int result = sqlite3_open(file.c_str(), &opened);
  database.reset(opened);
  if (result == SQLITE_OK && sqlite3_db_readonly(opened, "main") == 1) result = SQLITE_READONLY;
  if (result == SQLITE_OK) result = sqlite3_exec(opened, kSetUp, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) result = Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", put);
  if (result == SQLITE_OK) result = Prepare("DELETE FROM preferences WHERE key = ?", erase);
  return result == SQLITE_OK && load ? Load() : result;
}

int SqlitePreferences::Prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* prepared = nullptr;
  const int result = sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr);
  statement.reset(prepared);
  return result;
}

int SqlitePreferences::Load() {
  Statement select;
  int result = Prepare("SELECT key, value FROM preferences", select);
  if (result != SQLITE_OK) return result;
  sqlite3_stmt* row = select.get();
  while ((result = sqlite3_step(row)) == SQLITE_ROW) {
    Value& value = values[ColumnText(row, 0)];
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_INTEGER: value = std::int64_t{sqlite3_column_int64(row, 1)}; break;
      case SQLITE_FLOAT: value = sqlite3_column_double(row, 1); break;
      case SQLITE_BLOB: value = Blob{ColumnBytes(row, 1)}; break;
      case SQLITE_NULL: value = std::monostate(); break;
      default: value = ColumnText(row, 1);
    }
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

void SqlitePreferences::MoveAside() {
  // The log may hold the newest values, so it goes along untouched.
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  put.reset();
  erase.reset();
  database.reset();
  values.clear();

  std::string aside = file + ".damaged";
  for (int number = 2; std::filesystem::exists(aside); ++number) aside = fmt::format("{}.damaged{}", file, number);
  std::filesystem::rename(file, aside);
  std::error_code noLog;
  std::filesystem::rename(file + "-wal", aside + "-wal", noLog);
  Platform::Report(fmt::format("{} was damaged; it is kept as {}", file, aside));
  keptAside = aside;
}

int SqlitePreferences::GetInt(const std::string& key, int fallback) const {
  const std::int64_t* value = Find<std::int64_t>(key);
  return value ? static_cast<int>(std::clamp<std::int64_t>(*value, INT_MIN, INT_MAX)) : fallback;
}

float SqlitePreferences::GetFloat(const std::string& key, float fallback) const {
  const double* value = Find<double>(key);
  return value ? static_cast<float>(*value) : fallback;
}

std::string SqlitePreferences::GetString(const std::string& key, const std::string& fallback) const {
  if (const std::string* text = Find<std::string>(key)) return *text;
  const Blob* blob = Find<Blob>(key);
  return blob ? blob->bytes : fallback;
}

void SqlitePreferences::CopyKey(const std::string& from, const std::string& to) {
  const auto found = values.find(from);
  if (found == values.end()) return DeleteKey(to);
  Set(to, found->second);
}

void SqlitePreferences::Set(const std::string& key, Value value) {
  values[key] = std::move(value);
  unsaved.insert(key);
  Save();
}

void SqlitePreferences::DeleteKey(const std::string& key) {
  if (values.erase(key) > 0) unsaved.insert(key);
  Save();
}

void SqlitePreferences::DeleteAll() {
  for (const auto& entry : values) unsaved.insert(entry.first);
  values.clear();
  Save();
}

void SqlitePreferences::Save() {
  int failure = SQLITE_OK;
  if (readOnly && !unsaved.empty()) {
    // The file may have been made writable since.
    failure = Open(false);
    readOnly = failure != SQLITE_OK;
  }
  if (!readOnly) {
    std::erase_if(unsaved, [&](const std::string& key) {
      const int result = Store(key);
      if (result != SQLITE_DONE) failure = result;
      return result == SQLITE_DONE;
    });
  }
  const int error = database ? sqlite3_system_errno(database.get()) : 0;
  unstored = failure == SQLITE_OK ? Failure::NONE : Why(failure & 0xff, error);
  if (failure != SQLITE_OK) Platform::Report(fmt::format("cannot write {}: {}", file, sqlite3_errstr(failure)));
}

int SqlitePreferences::Store(const std::string& key) {
  const auto found = values.find(key);
  sqlite3_stmt* statement = found == values.end() ? erase.get() : put.get();
  BindText(statement, 1, key);
  if (found != values.end()) {
    const Value& value = found->second;
    if (std::holds_alternative<std::monostate>(value)) sqlite3_bind_null(statement, 2);
    if (const auto* whole = std::get_if<std::int64_t>(&value)) sqlite3_bind_int64(statement, 2, *whole);
    if (const auto* real = std::get_if<double>(&value)) sqlite3_bind_double(statement, 2, *real);
    if (const auto* text = std::get_if<std::string>(&value)) BindText(statement, 2, *text);
    if (const auto* blob = std::get_if<Blob>(&value)) {
      sqlite3_bind_blob(statement, 2, blob->bytes.data(), static_cast<int>(blob->bytes.size()), SQLITE_STATIC);
    }
  }
  const int result = sqlite3_step(statement);
  sqlite3_reset(statement);
  return result;
}

}  // namespace vosk
