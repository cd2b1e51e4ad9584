#include "platform/desktop/SqlitePreferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string_view>
#include <utility>

#include "platform/Platform.h"

namespace vosk {
namespace {

// The lock comes first: it keeps a second game out, and spares the log its shared memory.
constexpr const char* kSetUp =
    "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;";
constexpr const char* kTable =
    "BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value); COMMIT;";

// A log this long is folded into the file, and begun again.
constexpr std::uintmax_t kLongestLog = 4 << 20;

// The mark that the file carried when the log left beside it was begun. SQLite keeps it at this place of the file's
// header, and a log of the same file holds the page of the header with the same mark. It is read through the
// connection's own handle: closing any other handle of the file would let go of every lock that this program holds on
// it, and a second copy of the game in.
std::optional<std::uint32_t> MarkInFile(sqlite3* database) {
  sqlite3_file* opened = nullptr;
  unsigned char header[64] = {};
  if (sqlite3_file_control(database, "main", SQLITE_FCNTL_FILE_POINTER, &opened) != SQLITE_OK || !opened ||
      !opened->pMethods || opened->pMethods->xRead(opened, header, sizeof header, 0) != SQLITE_OK) {
    return std::nullopt;
  }
  return std::uint32_t{header[60]} << 24 | std::uint32_t{header[61]} << 16 | std::uint32_t{header[62]} << 8 |
         header[63];
}

bool HasLog(const std::string& file) {
  std::error_code unknown;
  const std::uintmax_t size = std::filesystem::file_size(file + "-wal", unknown);
  return !unknown && size > 0;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// SQLite names a full disk and a read-only file itself; behind a failure to read or write, the system's error may.
Preferences::Failure Why(int result, int error) {
  using enum Preferences::Failure;
  if (result != SQLITE_IOERR && result != SQLITE_CANTOPEN) error = 0;
  if (result == SQLITE_FULL || error == ENOSPC || error == EDQUOT) return FULL;
  if (result == SQLITE_BUSY || result == SQLITE_LOCKED) return IN_USE;
  if (result == SQLITE_READONLY || result == SQLITE_PERM || error == EROFS || error == EACCES || error == EPERM) {
    return READ_ONLY;
  }
  return result == SQLITE_IOERR || result == SQLITE_CANTOPEN ? DISK_ERROR : REFUSED;
}

Preferences::Failure Why(const std::error_code& error) { return Why(SQLITE_IOERR, error.value()); }

bool IsNoFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code unknown;
  const auto type = fs::symlink_status(path, unknown).type();
  if (type == fs::file_type::not_found || type == fs::file_type::none) return false;
  // A link is what it leads to. One that leads nowhere, or round in a loop, is no file either: SQLite finds nothing
  // there, and can make nothing there.
  return fs::status(path, unknown).type() != fs::file_type::regular;
}

// Beside the file SQLite opens its own files alone, and follows no link: as its log or journal, one would fail every
// write, whatever it leads to.
bool IsOddBeside(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code unknown;
  const auto type = fs::symlink_status(path, unknown).type();
  return type != fs::file_type::not_found && type != fs::file_type::none && type != fs::file_type::regular;
}

// SQLite follows a link in the file's place, and keeps the log, the journal and the shared memory beside the file that
// it leads to.
std::string Followed(const std::string& file) {
  std::error_code unknown;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, unknown))) return file;
  const std::filesystem::path followed = std::filesystem::canonical(file, unknown);
  return unknown ? file : followed.string();
}

void SyncFile(const std::string& file) {
  const int opened = ::open(file.c_str(), O_RDONLY);
  if (opened < 0) return;
  fsync(opened);
  ::close(opened);
}

// So that a rename or a link in the folder outlasts a power cut as well as a kill.
void SyncFolderOf(const std::string& file) {
  const int folder = ::open(std::filesystem::path(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  if (folder < 0) return;
  fsync(folder);
  ::close(folder);
}

// What SQLite may open beside the file: the journals of either kind, and the log's shared memory.
constexpr const char* kBeside[] = {"-journal", "-wal", "-shm"};

// `name`, or the first of `name2`, `name3`... that is free.
std::string FreeName(const std::string& name) {
  std::string free = name;
  std::error_code unknown;
  for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(free, unknown)); ++number) {
    free = name + std::to_string(number);
  }
  return free;
}

// A lock that another program holds for a moment is waited for, that long.
constexpr int kLockWaitMilliseconds = 2000;

std::string ColumnBytes(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// For a file's name within a URI.
std::string Escaped(const std::string& path) {
  std::string escaped;
  for (const char c : path) {
    const bool plain =
        std::isalnum(static_cast<unsigned char>(c)) || std::string_view("/-._~").find(c) != std::string_view::npos;
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace

void SqlitePreferences::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

void SqlitePreferences::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqlitePreferences::SqlitePreferences(std::string path) : file(std::move(path)) {
  // A folder, a pipe or a device in its place is no file at all, and is moved aside as a damaged file; one beside it
  // holds nothing, and alone is moved. An empty file is left by a first start killed before its first write, and holds
  // nothing to tell of.
  int result = Open();
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    values.clear();
    if (MoveAside("was damaged")) result = Open();
  }
  if (result == SQLITE_OK && Refuses()) result = CarryOver();
  if (result == SQLITE_OK) BeginLog();
  if (result == SQLITE_BUSY) {
    throw std::runtime_error(file + " is locked by another program, or by another copy of the game on this folder");
  }
  // Play goes on from what the file holds, if it can be read at all; the player is told at the first change, and
  // each change tries again.
  if (result != SQLITE_OK) {
    values.clear();
    readOnly = true;
    unread = ReadAlone();
    if (unread != Failure::NONE) {
      values.clear();
      Platform::Report(fmt::format("cannot read {}; nothing is written to it until it can be", file));
    }
    asRead = values;
  }
}
SqlitePreferences::~SqlitePreferences() { Save(); }

int SqlitePreferences::Open(bool load) {
  put.reset();
  erase.reset();
  back.reset();
  real = Followed(file);
  if (const std::error_code failed = SetOddAside()) {
    return Why(failed) == Failure::READ_ONLY ? SQLITE_READONLY : SQLITE_CANTOPEN;
  }
  if (IsNoFile(file)) return SQLITE_NOTADB;
  sqlite3* opened = nullptr;
  int result = sqlite3_open(file.c_str(), &opened);
  database.reset(opened);
  // Once is enough: a copy of the game that holds it holds it for as long as it plays.
  sqlite3_busy_timeout(opened, lockWaited ? 0 : kLockWaitMilliseconds);
  if (result == SQLITE_OK && sqlite3_db_readonly(opened, "main") == 1) result = SQLITE_READONLY;
  if (result == SQLITE_OK) result = sqlite3_exec(opened, kSetUp, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK && HasLogOfAnother(real) && !LogChangesOnlyTheMark()) {
    // A log that another file left, or one that was begun before this file was copied in: applied, it would replace
    // what the file holds with what it never held.
    if (!SetLogAside()) return SQLITE_CANTOPEN;
    return Open(load);
  }
  if (result == SQLITE_OK) result = sqlite3_exec(opened, kTable, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) result = Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", put);
  if (result == SQLITE_OK) result = Prepare("DELETE FROM preferences WHERE key = ?", erase);
  if (result == SQLITE_OK) result = Prepare("SELECT value FROM preferences WHERE key = ?", back);
  return result == SQLITE_OK && load ? Load() : result;
}

int SqlitePreferences::Prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* prepared = nullptr;
  const int result = sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr);
  statement.reset(prepared);
  return result;
}

int SqlitePreferences::Load() { return Load(values); }

int SqlitePreferences::Load(std::map<std::string, Value>& into) {
  Statement select;
  int result = Prepare("SELECT key, value FROM preferences", select);
  if (result != SQLITE_OK) return result;
  sqlite3_stmt* row = select.get();
  while ((result = sqlite3_step(row)) == SQLITE_ROW) into[ColumnText(row, 0)] = Column(row, 1);
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

SqlitePreferences::Value SqlitePreferences::Column(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(row, column);
    case SQLITE_BLOB: return Blob{ColumnBytes(row, column)};
    case SQLITE_NULL: return std::monostate();
    default: return ColumnText(row, column);
  }
}

Preferences::Failure SqlitePreferences::ReadAlone() {
  // Closed first: the copy below opens the file with a handle of its own, whose closing would let go of the locks.
  put.reset();
  erase.reset();
  back.reset();
  database.reset();
  std::error_code failed;
  const auto found = std::filesystem::status(file, failed);
  // Nothing to read, and so nothing to lose.
  if (found.type() == std::filesystem::file_type::not_found) return Failure::NONE;
  if (failed) return Why(failed);
  // What is no file beside it, and could not be moved, holds nothing, and is passed by below.
  if (IsNoFile(file)) return Failure::REFUSED;
  if (std::filesystem::file_size(file, failed) == 0 && !failed) return Failure::NONE;
  // Only a connection that may write applies a log, and a kill leaves one that holds the newest values: a private copy
  // of both is read then. Without a log none is made, for one made here would take the mode of a read-only file and
  // refuse the first write once the file is writable again.
  return HasLog(real) ? ReadCopy() : ReadFrom("file:" + Escaped(file) + "?immutable=1", SQLITE_OPEN_READONLY);
}

Preferences::Failure SqlitePreferences::ReadCopy() {
  namespace fs = std::filesystem;
  std::error_code failed;
  std::string folder = fs::temp_directory_path(failed) / "vosk-read-XXXXXX";
  // What fails in there is no fault of the save's.
  const auto there = [](Failure failure) {
    return failure == Failure::FULL ? Failure::TEMPORARY_FULL : Failure::TEMPORARY_FOLDER;
  };
  if (failed || !mkdtemp(folder.data())) {
    return there(Why(failed ? failed : std::error_code(errno, std::generic_category())));
  }
  const std::shared_ptr<void> removed(nullptr, [&folder](void*) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  });
  const std::string copy = folder + "/preferences.db";
  for (const char* ending : {"", "-wal"}) {
    fs::copy_file(real + ending, copy + ending, failed);
    if (!failed) fs::permissions(copy + ending, fs::perms::owner_read | fs::perms::owner_write, failed);
    if (failed) return std::ifstream(real + ending) ? there(Why(failed)) : Why(failed);
  }
  // A log of another file is left out here; once the file can be written, it is moved aside.
  sqlite3* opened = nullptr;
  sqlite3_open_v2(copy.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  database.reset(opened);
  const bool another = HasLogOfAnother(copy);
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database.reset();
  if (another) fs::remove(copy + "-wal", failed);
  // Reading the copy writes beside it; only a damaged save is the save's own fault then.
  const Failure failure = ReadFrom("file:" + Escaped(copy), SQLITE_OPEN_READWRITE);
  return failure == Failure::NONE || failure == Failure::REFUSED ? failure : there(failure);
}

Preferences::Failure SqlitePreferences::ReadFrom(const std::string& name, int flags) {
  sqlite3* opened = nullptr;
  int result = sqlite3_open_v2(name.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
  database.reset(opened);
  Statement table;
  if (result == SQLITE_OK) {
    result = Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'preferences'", table);
  }
  if (result == SQLITE_OK) result = sqlite3_step(table.get());
  // Another program's file holds nothing of the game's to lose.
  if (result == SQLITE_ROW) result = Load();
  if (result == SQLITE_DONE) result = SQLITE_OK;
  const Failure failure = result == SQLITE_OK ? Failure::NONE : Why(result & 0xff, sqlite3_system_errno(opened));
  table.reset();
  database.reset();
  return failure;
}

bool SqlitePreferences::MoveAside(const char* why) {
  if (database) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  put.reset();
  erase.reset();
  back.reset();
  database.reset();

  const std::string aside = FreeName(file + ".damaged");
  std::error_code failed;
  // A log may stand alone.
  const bool alone = std::filesystem::symlink_status(file, failed).type() == std::filesystem::file_type::not_found;
  failed.clear();
  if (!alone) std::filesystem::rename(file, aside, failed);
  if (failed) {
    Platform::Report(fmt::format("{} {} and cannot be moved aside: {}", file, why, failed.message()));
    return false;
  }
  // The log may hold the newest values, so it goes along untouched; an empty one holds nothing, and stays behind.
  const std::string log = file + "-wal";
  if (std::filesystem::exists(log, failed) && std::filesystem::file_size(log, failed) == 0) {
    std::filesystem::remove(log, failed);
  } else {
    std::filesystem::rename(log, aside + "-wal", failed);
  }
  Platform::Report(fmt::format("{} {}; it is kept as {}", file, why, aside));
  keptAside = aside;
  return true;
}

std::optional<std::uint32_t> SqlitePreferences::Mark() {
  Statement mark;
  if (Prepare("PRAGMA user_version", mark) != SQLITE_OK || sqlite3_step(mark.get()) != SQLITE_ROW) return std::nullopt;
  return static_cast<std::uint32_t>(sqlite3_column_int64(mark.get(), 0));
}

bool SqlitePreferences::HasLogOfAnother(const std::string& path) {
  if (!HasLog(path)) return false;
  const std::optional<std::uint32_t> mark = Mark();
  const std::optional<std::uint32_t> inFile = MarkInFile(database.get());
  return mark && inFile && *mark != *inFile;
}

bool SqlitePreferences::LogChangesOnlyTheMark() {
  std::map<std::string, Value> logged, alone;
  if (Load(logged) != SQLITE_OK) return false;
  std::unique_ptr<sqlite3, Close> held = std::move(database);
  sqlite3* opened = nullptr;
  const std::string name = "file:" + Escaped(file) + "?immutable=1";
  const int result = sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  database.reset(opened);
  const bool read = result == SQLITE_OK && Load(alone) == SQLITE_OK;
  database = std::move(held);
  return read && logged == alone;
}

bool SqlitePreferences::SetLogAside() {
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  put.reset();
  erase.reset();
  back.reset();
  database.reset();
  const std::string aside = FreeName(real + "-wal.another");
  std::error_code failed;
  std::filesystem::rename(real + "-wal", aside, failed);
  if (failed) {
    Platform::Report(
        fmt::format("{} has a log of another file beside it, which cannot be moved aside: {}", file, failed.message()));
    return false;
  }
  Platform::Report(fmt::format("{} had a log of another file beside it; it is kept as {}", file, aside));
  logKeptAside = aside;
  return true;
}

std::error_code SqlitePreferences::SetOddAside() {
  for (const char* ending : kBeside) {
    const std::string odd = real + ending;
    if (!IsOddBeside(odd)) continue;
    // A link is renamed itself: what it leads to is left as it was.
    const std::string aside = FreeName(odd + ".odd");
    std::error_code failed;
    std::filesystem::rename(odd, aside, failed);
    if (failed) {
      Platform::Report(fmt::format("{} is no file, or a link, and cannot be moved aside: {}", odd, failed.message()));
      return failed;
    }
    Platform::Report(fmt::format("{} was no file, or a link; it is kept as {}", odd, aside));
    oddKeptAside.push_back(aside);
  }
  return {};
}

int SqlitePreferences::TakeUp() {
  int result = Open(false);
  lockWaited = (result & 0xff) == SQLITE_BUSY;
  std::map<std::string, Value> held;
  if (result == SQLITE_OK) result = Load(held);
  // Another copy of the game took it up while this one held no lock. What this one holds in memory would replace all
  // that the other saved, unread; the player is told instead.
  if (result == SQLITE_OK && held != asRead) {
    savedElsewhere = true;
    Platform::Report(
        fmt::format("{} was saved by another copy of the game since this one read it; nothing more is "
                    "written to it in this run",
                    file));
  }
  // Let go of whatever it holds, so as to keep out no copy that starts on it after this one.
  if (result != SQLITE_OK || savedElsewhere) {
    put.reset();
    erase.reset();
    back.reset();
    database.reset();
  }
  return result;
}

void SqlitePreferences::BeginLog() {
  // Folded in, the file takes a new mark, and the log begins with the page that carries it.
  // SQLite keeps it signed: a larger number would read as 0, which every file made before the marks carries.
  const std::string mark = fmt::format("PRAGMA user_version = {}", (std::random_device()() & 0x7fffffff) | 1);
  for (const std::string& step :
       {std::string("PRAGMA wal_checkpoint(TRUNCATE)"), mark, std::string("PRAGMA wal_checkpoint(TRUNCATE)"), mark}) {
    if (sqlite3_exec(database.get(), step.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return;
  }
}

bool SqlitePreferences::Refuses() {
  // Each kind of value that the game stores, under a key of the game's kind, and one as long as a grown town's save,
  // each stored over the one before as the game stores a key again; then each row under its own key, as a table may
  // treat one key alone, first changed and then again as it is held, at its own length. Each is read back, and must be
  // there once, as it was stored: a table may take a write without a word, and keep nothing of it, something else, or
  // one row more at each. Nor may a write change any row but its own: a table that keeps a copy of each elsewhere grows
  // without end. All of it is taken back.
  constexpr const char* kKey = "PROBE_OF_EVERY_KIND";
  constexpr std::size_t kLongSave = 64 << 10;
  // A text that reads as a number, as a stamp does, and a whole number as a float: a column of a number's kind would
  // turn either into an int.
  const Value probes[] = {
      Value(std::string("text")),        Value(std::int64_t{1}), Value(0.5), Value(std::string("17")), Value(2.0),
      Value(std::string(kLongSave, 'A'))};
  int result = sqlite3_exec(database.get(), "SAVEPOINT probe", nullptr, nullptr, nullptr);
  const auto probe = [&](const std::string& key, const Value* value) {
    if (result != SQLITE_OK) return;
    // Counting the rows that triggers change, but not the one that a key stored again replaces.
    const sqlite3_int64 before = sqlite3_total_changes64(database.get());
    result = Store(key, value) == SQLITE_DONE ? Kept(key, value) : sqlite3_errcode(database.get());
    const sqlite3_int64 changed = sqlite3_total_changes64(database.get()) - before;
    if (result == SQLITE_OK && changed != 1) result = SQLITE_MISMATCH;
  };
  for (const Value& value : probes) probe(kKey, &value);
  probe(kKey, nullptr);
  for (const auto& [key, value] : values) {
    const auto* text = std::get_if<std::string>(&value);
    const Value changed = text ? *text + "~" : std::string("text");
    probe(key, &changed);
    probe(key, &value);
  }
  sqlite3_exec(database.get(), "ROLLBACK TO probe; RELEASE probe", nullptr, nullptr, nullptr);
  const int kind = result & 0xff;
  return kind == SQLITE_CONSTRAINT || kind == SQLITE_MISMATCH || kind == SQLITE_ERROR;
}

int SqlitePreferences::CarryOver() {
  namespace fs = std::filesystem;
  // Its log is folded in first, so that the file holds all alone. The new file is then built whole beside it, and put
  // in its place with one rename: a kill at any moment leaves the one or the other, each whole. Where a link leads to
  // it, that is beside the file it leads to, and the link stays.
  sqlite3_exec(database.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  const std::string built = real + ".carried";
  const auto giveUp = [&](const std::string& why) {
    RemoveBuilt(built);
    // Played on as it is: what it refuses is told at each change.
    Platform::Report(fmt::format("{} refuses the game's rows, and cannot be carried over: {}", file, why));
    return SQLITE_OK;
  };
  if (HasLog(real)) return giveUp("its log cannot be folded in");
  if (const int result = Build(built); result != SQLITE_OK) return giveUp(sqlite3_errstr(result));

  // Kept aside as a second name of the same file, which leaves it in its place until the new one takes it. A start
  // killed after this finds the name taken by the file itself, and keeps it; a link there, even to the file, would
  // lead to the new one.
  std::error_code failed;
  std::string aside = real + ".damaged";
  const auto ours = [&](const std::string& name) {
    std::error_code unknown;
    return fs::is_regular_file(fs::symlink_status(name, unknown)) && fs::equivalent(real, name, unknown);
  };
  for (int number = 2; fs::exists(fs::symlink_status(aside, failed)) && !ours(aside); ++number) {
    aside = real + ".damaged" + std::to_string(number);
  }
  if (!fs::exists(fs::symlink_status(aside, failed)) && link(real.c_str(), aside.c_str()) != 0) {
    // Where the folder takes no second names: a copy, whole before it takes its own.
    const std::string part = aside + ".part";
    fs::copy_file(real, part, fs::copy_options::overwrite_existing, failed);
    if (!failed) SyncFile(part);
    if (!failed) fs::rename(part, aside, failed);
    if (failed) {
      std::error_code ignored;
      fs::remove(part, ignored);
      return giveUp(failed.message());
    }
  }
  SyncFolderOf(real);

  // Let go of as late as can be: until then no second copy of the game comes in. Its log is empty, and would pass to
  // the new file.
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  put.reset();
  erase.reset();
  back.reset();
  database.reset();
  fs::remove(real + "-wal", failed);
  failed.clear();
  fs::rename(built, real, failed);
  SyncFolderOf(real);
  if (failed) {
    giveUp(failed.message());
    return Open();
  }
  Platform::Report(fmt::format("{} refuses the game's rows; it is kept as {}, and what it held goes on", file, aside));
  keptAside = aside;
  carriedOver = true;
  return Open();
}

int SqlitePreferences::Build(const std::string& name) {
  RemoveBuilt(name);
  sqlite3* opened = nullptr;
  int result = sqlite3_open(name.c_str(), &opened);
  std::unique_ptr<sqlite3, Close> built(opened);
  // In one step, and on the disk when it is done.
  if (result == SQLITE_OK) {
    result = sqlite3_exec(opened,
                          "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; BEGIN EXCLUSIVE; "
                          "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)",
                          nullptr, nullptr, nullptr);
  }
  sqlite3_stmt* prepared = nullptr;
  if (result == SQLITE_OK) {
    result = sqlite3_prepare_v2(opened, "INSERT INTO preferences(key, value) VALUES(?, ?)", -1, &prepared, nullptr);
  }
  Statement insert(prepared);
  for (auto entry = values.begin(); result == SQLITE_OK && entry != values.end(); ++entry) {
    Bind(insert.get(), entry->first, &entry->second);
    result = sqlite3_step(insert.get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(opened);
    sqlite3_reset(insert.get());
  }
  insert.reset();
  if (result == SQLITE_OK) result = sqlite3_exec(opened, "COMMIT", nullptr, nullptr, nullptr);
  built.reset();
  std::error_code unknown;
  if (result == SQLITE_OK && std::filesystem::exists(name + "-journal", unknown)) result = SQLITE_IOERR;
  return result;
}

void SqlitePreferences::RemoveBuilt(const std::string& name) {
  std::error_code ignored;
  for (const char* ending : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(name + ending, ignored);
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
  values[to] = found->second;
  Mark(to);
  copies[to] = from;
  Save();
}

void SqlitePreferences::Set(const std::string& key, Value value) {
  values[key] = std::move(value);
  Mark(key);
  copies.erase(key);
  Save();
}

void SqlitePreferences::Mark(const std::string& key) {
  if (std::ranges::find(unsaved, key) == unsaved.end()) unsaved.push_back(key);
}

void SqlitePreferences::DeleteKey(const std::string& key) {
  if (values.erase(key) > 0) Mark(key);
  copies.erase(key);
  Save();
}

void SqlitePreferences::DeleteAll() {
  for (const auto& entry : values) Mark(entry.first);
  copies.clear();
  values.clear();
  Save();
}

void SqlitePreferences::Save() {
  // A file that could not be read is never written over.
  if (unread != Failure::NONE) {
    unstored = unread;
    return;
  }
  if (savedElsewhere) {
    unstored = Failure::SAVED_ELSEWHERE;
    return;
  }
  int failure = SQLITE_OK;
  if (readOnly && !unsaved.empty()) {
    // The file may have been made writable since.
    failure = TakeUp();
    readOnly = failure != SQLITE_OK;
    if (savedElsewhere) {
      unstored = Failure::SAVED_ELSEWHERE;
      return;
    }
  }
  if (!readOnly) {
    // In the order they were set. An original waits for its copy, so that it is never replaced before the copy lands.
    std::set<std::string> waiting;
    bool dropped = false;
    std::erase_if(unsaved, [&](const std::string& key) {
      if (waiting.contains(key)) return false;
      int result = Store(key);
      if (result == SQLITE_DONE) {
        const int kept = Kept(key);
        dropped = dropped || kept == SQLITE_MISMATCH;
        if (kept != SQLITE_OK) result = kept;
      }
      const auto copy = copies.find(key);
      if (result != SQLITE_DONE) {
        failure = result;
        if (copy != copies.end()) waiting.insert(copy->second);
        return false;
      }
      if (copy != copies.end()) copies.erase(copy);
      return true;
    });
    // A table that takes a write without keeping it may pass the start's probes, by dropping a key that it did not
    // hold then, or only after a while. It is carried over then, once in a run, with all that is held in memory.
    if (dropped && !carriedInPlay) {
      carriedInPlay = true;
      Platform::Report(fmt::format("{} took a write without keeping it", file));
      const bool carriedAtStart = std::exchange(carriedOver, false);
      const int result = CarryOver();
      const bool carried = carriedOver;
      carriedOver = carried || carriedAtStart;
      if (result == SQLITE_OK && carried) {
        unsaved.clear();
        copies.clear();
        failure = SQLITE_OK;
        BeginLog();
      } else if (result != SQLITE_OK) {
        // Taken up again at the next change, as a file that could not be opened is; the new one holds all of this.
        failure = result;
        readOnly = true;
        asRead = values;
      }
    }
  }
  std::error_code unknown;
  if (!readOnly && failure == SQLITE_OK && std::filesystem::file_size(real + "-wal", unknown) > kLongestLog) {
    BeginLog();
  }
  const int error = database ? sqlite3_system_errno(database.get()) : 0;
  unstored = failure == SQLITE_OK ? Failure::NONE : Why(failure & 0xff, error);
  if (failure != SQLITE_OK) Platform::Report(fmt::format("cannot write {}: {}", file, sqlite3_errstr(failure)));
}

int SqlitePreferences::Store(const std::string& key) {
  const auto found = values.find(key);
  return Store(key, found == values.end() ? nullptr : &found->second);
}

int SqlitePreferences::Kept(const std::string& key) {
  const auto found = values.find(key);
  return Kept(key, found == values.end() ? nullptr : &found->second);
}

int SqlitePreferences::Store(const std::string& key, const Value* stored) {
  sqlite3_stmt* statement = stored ? put.get() : erase.get();
  Bind(statement, key, stored);
  const int result = sqlite3_step(statement);
  sqlite3_reset(statement);
  return result;
}

int SqlitePreferences::Kept(const std::string& key, const Value* stored) {
  sqlite3_stmt* row = back.get();
  BindText(row, 1, key);
  int rows = 0;
  bool same = true;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(row)) == SQLITE_ROW) {
    same = same && stored && Holds(row, 0, *stored);
    ++rows;
  }
  sqlite3_reset(row);
  if (result != SQLITE_DONE) return sqlite3_errcode(database.get());
  return same && rows == (stored ? 1 : 0) ? SQLITE_OK : SQLITE_MISMATCH;
}

bool SqlitePreferences::Holds(sqlite3_stmt* row, int column, const Value& value) {
  const auto bytes = [&](auto* got) {
    return std::string_view(reinterpret_cast<const char*>(got),
                            static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
  };
  const auto* floating = std::get_if<double>(&value);
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const auto* whole = std::get_if<std::int64_t>(&value);
      return whole && *whole == sqlite3_column_int64(row, column);
    }
    case SQLITE_FLOAT: return floating && *floating == sqlite3_column_double(row, column);
    case SQLITE_BLOB: {
      const auto* blob = std::get_if<Blob>(&value);
      return blob && bytes(sqlite3_column_blob(row, column)) == blob->bytes;
    }
    // SQLite stores a float that is no number as none.
    case SQLITE_NULL: return std::holds_alternative<std::monostate>(value) || (floating && std::isnan(*floating));
    default: {
      const auto* text = std::get_if<std::string>(&value);
      return text && bytes(sqlite3_column_text(row, column)) == *text;
    }
  }
}

void SqlitePreferences::Bind(sqlite3_stmt* statement, const std::string& key, const Value* stored) {
  BindText(statement, 1, key);
  if (!stored) return;
  const Value& value = *stored;
  if (std::holds_alternative<std::monostate>(value)) sqlite3_bind_null(statement, 2);
  if (const auto* whole = std::get_if<std::int64_t>(&value)) sqlite3_bind_int64(statement, 2, *whole);
  if (const auto* real = std::get_if<double>(&value)) sqlite3_bind_double(statement, 2, *real);
  if (const auto* text = std::get_if<std::string>(&value)) BindText(statement, 2, *text);
  if (const auto* blob = std::get_if<Blob>(&value)) {
    sqlite3_bind_blob(statement, 2, blob->bytes.data(), static_cast<int>(blob->bytes.size()), SQLITE_STATIC);
  }
}

}  // namespace vosk
