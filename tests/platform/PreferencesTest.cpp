#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "platform/Platform.h"
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/SqlitePreferences.h"
#include "support/Folders.h"

namespace vosk {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  PreferencesTest() {
    platform.reportError = [this](const std::string& failure) { reports.push_back(failure); };
  }
  Preferences& Reopen() {
    open.reset();
    return *(open = std::make_unique<SqlitePreferences>(file));
  }

  TemporaryFolder folder;
  const std::string file = folder.Path() + "/preferences.db";
  std::vector<std::string> reports;
  Platform platform;
  std::unique_ptr<Preferences> open;
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossRuns) {
  Reopen().SetInt("int", -3);
  open->SetFloat("float", 2);
  open->SetString("text", "17");
  open->SetInt("gone", 1);
  open->DeleteKey("gone");
  EXPECT_EQ(Reopen().GetInt("int"), -3);
  EXPECT_EQ(open->GetFloat("float"), 2);
  EXPECT_EQ(open->GetString("text"), "17");
  EXPECT_EQ(open->GetInt("text", 5), 5);
  EXPECT_FALSE(open->HasKey("gone"));
  open->DeleteAll();
  EXPECT_FALSE(Reopen().HasKey("int"));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndNeverOverAnEarlierOne) {
  for (const char* aside : {".damaged", ".damaged2"}) {
    open.reset();
    std::ofstream(file) << std::string(5000, 'x');
    Reopen().SetInt("works", 1);
    EXPECT_EQ(std::filesystem::file_size(file + aside), 5000u);
  }
  EXPECT_EQ(Reopen().GetInt("works"), 1);
  EXPECT_EQ(reports.size(), 2u);
}

// Nothing writes to a pipe in its place, which would hold the start up for ever.
TEST_F(PreferencesTest, WhatIsNoFileIsKeptAsideAtOnce) {
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  Reopen().SetInt("works", 1);
  EXPECT_EQ(std::filesystem::status(open->KeptAside()).type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(Reopen().GetInt("works"), 1);
  EXPECT_EQ(reports.size(), 1u);
}

// Beside the file it holds nothing: it alone is moved aside, and the save is read. A folder that cannot be written
// keeps it in place, and the save is read all the same.
TEST_F(PreferencesTest, WhatIsNoFileBesideTheSaveIsKeptAsideAlone) {
  namespace fs = std::filesystem;
  for (const bool readOnly : {false, true}) {
    for (const char* ending : {"-journal", "-wal", "-shm"}) {
      SCOPED_TRACE(fmt::format("{}{}", ending, readOnly ? " in a read-only folder" : ""));
      open.reset();
      for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
      Reopen().SetString("save", "kept");
      open.reset();
      ASSERT_EQ(mkfifo((file + ending).c_str(), 0600), 0);
      if (readOnly) {
        const AsOrdinaryUser player;
        fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        Reopen();
        fs::permissions(folder.Path(), fs::perms::owner_all);
        EXPECT_EQ(open->Unread(), Preferences::Failure::NONE);
        EXPECT_TRUE(open->OddKeptAside().empty());
      } else {
        Reopen();
        EXPECT_THAT(open->OddKeptAside(), testing::ElementsAre(file + ending + ".odd"));
        EXPECT_EQ(fs::status(file + ending + ".odd").type(), fs::file_type::fifo);
      }
      EXPECT_EQ(open->GetString("save"), "kept");
      EXPECT_EQ(open->KeptAside(), "");
      open->SetString("save", "written");
      EXPECT_EQ(Reopen().GetString("save"), "written");
      EXPECT_FALSE(fs::exists(file + ".damaged"));
    }
  }
  reports.clear();
}

// As a table made by hand may. What it held goes on in a new file, which takes the game's rows.
TEST_F(PreferencesTest, ATableThatRefusesTheGamesRowsIsKeptAsideAndCarriedOver) {
  for (const char* table :
       {"preferences(key INTEGER PRIMARY KEY, value)", "preferences(key TEXT PRIMARY KEY, value INTEGER) STRICT",
        "preferences(key TEXT PRIMARY KEY, value CHECK(typeof(value) <> 'real'))",
        "preferences(key TEXT PRIMARY KEY, value); CREATE TRIGGER no BEFORE INSERT ON preferences "
        "WHEN NEW.key <> '7' BEGIN SELECT RAISE(ABORT, 'no'); END",
        // Refusing only the save, which the file already holds, or only what is as long as a save.
        "preferences(key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES('PLAYERDATA', 'old save'); "
        "CREATE TRIGGER no BEFORE INSERT ON preferences WHEN NEW.key = 'PLAYERDATA' BEGIN SELECT RAISE(ABORT, 'no'); "
        "END",
        "preferences(key TEXT PRIMARY KEY, value); CREATE TRIGGER no BEFORE INSERT ON preferences "
        "WHEN length(NEW.value) > 4096 BEGIN SELECT RAISE(ABORT, 'no'); END"}) {
    SCOPED_TRACE(table);
    open.reset();
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    ASSERT_EQ(
        sqlite3_exec(database, fmt::format("CREATE TABLE {}; INSERT INTO preferences VALUES(7, 70)", table).c_str(),
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(database);

    Reopen();
    EXPECT_TRUE(open->CarriedOver());
    EXPECT_EQ(open->GetInt("7"), 70);
    const std::string save(40'000, 's');  // as long as a grown town's
    open->SetString("PLAYERDATA", save);
    open->SetFloat("GAME_SPEED", 2);
    EXPECT_EQ(open->Unstored(), Preferences::Failure::NONE);
    EXPECT_EQ(Reopen().GetString("PLAYERDATA"), save);
    EXPECT_EQ(open->GetInt("7"), 70);
    EXPECT_FALSE(open->CarriedOver());
    EXPECT_TRUE(std::filesystem::exists(file + ".damaged"));
  }
  reports.clear();
}

// A link in the name that the old file is kept by, even one that leads to the file itself, is passed by: the old file
// would be lost behind it once the new one takes its place.
TEST_F(PreferencesTest, ALinkWhereTheRefusingFileWouldBeKeptIsPassedBy) {
  namespace fs = std::filesystem;
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  ASSERT_EQ(sqlite3_exec(database,
                         "CREATE TABLE preferences(key TEXT PRIMARY KEY, value CHECK(typeof(value) <> 'real')); "
                         "INSERT INTO preferences VALUES('save', 'kept')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(database);
  fs::create_symlink(file, file + ".damaged");

  EXPECT_EQ(Reopen().GetString("save"), "kept");
  EXPECT_TRUE(open->CarriedOver());
  EXPECT_EQ(open->KeptAside(), file + ".damaged2");
  EXPECT_TRUE(fs::is_symlink(file + ".damaged"));
  open.reset();
  sqlite3_open((file + ".damaged2").c_str(), &database);
  EXPECT_EQ(sqlite3_exec(database, "INSERT INTO preferences VALUES('speed', 2.0)", nullptr, nullptr, nullptr),
            SQLITE_CONSTRAINT);
  sqlite3_close(database);
  reports.clear();
}

// As a table made by hand may: it takes a write without a word, and keeps nothing of it, something else, or one row
// more at each. Carried over, it gives the save that it held, and keeps the next ones. What the game's writes never
// touch, the table keeps.
TEST_F(PreferencesTest, ATableThatDoesNotKeepWhatItTakesIsCarriedOver) {
  const std::string game =
      "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); "
      "INSERT INTO preferences VALUES('PLAYERDATA', 'the old save'); ";
  const std::string view =
      "CREATE TABLE held(key TEXT PRIMARY KEY, value); INSERT INTO held VALUES('PLAYERDATA', 'the old save'); "
      "CREATE VIEW preferences AS SELECT key, value FROM held; ";
  struct Case {
    const char* what;
    std::string table;
    bool carried;
  };
  const Case cases[] = {
      {"without a unique key",
       "CREATE TABLE preferences(key TEXT, value); INSERT INTO preferences VALUES('PLAYERDATA', 'the old save')", true},
      {"with a trigger that keeps the old save",
       game + "CREATE TRIGGER keep_old BEFORE INSERT ON preferences WHEN NEW.key = 'PLAYERDATA' AND EXISTS(SELECT 1 "
              "FROM preferences WHERE key = 'PLAYERDATA') BEGIN SELECT RAISE(IGNORE); END",
       true},
      {"with a trigger that changes the save",
       game + "CREATE TRIGGER spoil AFTER INSERT ON preferences WHEN NEW.key = 'PLAYERDATA' BEGIN UPDATE preferences "
              "SET value = 'spoilt' WHERE key = NEW.key; END",
       true},
      {"with a trigger that keeps a copy of every write",
       game + "CREATE TABLE history(value); CREATE TRIGGER copy AFTER INSERT ON preferences BEGIN INSERT INTO history "
              "VALUES(NEW.value); END",
       true},
      {"with a trigger that keeps what is deleted",
       game + "CREATE TRIGGER keep BEFORE DELETE ON preferences BEGIN SELECT RAISE(IGNORE); END", true},
      {"whose values read as numbers where they can",
       "CREATE TABLE preferences(key TEXT PRIMARY KEY, value INTEGER); "
       "INSERT INTO preferences VALUES('PLAYERDATA', 'the old save')",
       true},
      {"a view that keeps nothing",
       view + "CREATE TRIGGER put INSTEAD OF INSERT ON preferences BEGIN SELECT 1; END; "
              "CREATE TRIGGER erase INSTEAD OF DELETE ON preferences BEGIN SELECT 1; END",
       true},
      {"with a trigger on changes, which the game never makes",
       game + "CREATE TRIGGER frozen BEFORE UPDATE ON preferences BEGIN SELECT RAISE(IGNORE); END", false},
      {"a view that keeps all",
       view + "CREATE TRIGGER put INSTEAD OF INSERT ON preferences BEGIN INSERT OR REPLACE INTO held "
              "VALUES(NEW.key, NEW.value); END; "
              "CREATE TRIGGER erase INSTEAD OF DELETE ON preferences BEGIN DELETE FROM held WHERE key = OLD.key; END",
       false},
  };
  for (const Case& start : cases) {
    SCOPED_TRACE(start.what);
    open.reset();
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    ASSERT_EQ(sqlite3_exec(database, start.table.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);

    Reopen();
    EXPECT_EQ(open->CarriedOver(), start.carried);
    EXPECT_EQ(open->GetString("PLAYERDATA"), "the old save");
    for (int purchase = 1; purchase <= 5; ++purchase) open->SetString("PLAYERDATA", fmt::format("save {}", purchase));
    open->SetInt("CHARACTER_RESCUE", 101);
    open->DeleteKey("CHARACTER_RESCUE");
    // A stamp kept as text, and a whole speed.
    open->SetString("LAST_TOWN_ZOMBIE_SPAWN_TIME", "1896091200");
    open->SetFloat("GAME_SPEED", 2);
    EXPECT_EQ(open->Unstored(), Preferences::Failure::NONE);
    EXPECT_EQ(Reopen().GetString("PLAYERDATA"), "save 5");
    EXPECT_EQ(open->GetString("LAST_TOWN_ZOMBIE_SPAWN_TIME"), "1896091200");
    EXPECT_EQ(open->GetFloat("GAME_SPEED"), 2);
    EXPECT_FALSE(open->HasKey("CHARACTER_RESCUE"));
    EXPECT_FALSE(open->CarriedOver());
    open.reset();
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(database, "SELECT count(*) FROM preferences WHERE key = 'PLAYERDATA'", -1, &rows, nullptr);
    ASSERT_EQ(sqlite3_step(rows), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(rows, 0), 1);
    sqlite3_finalize(rows);
    sqlite3_close(database);
  }
  reports.clear();
}

// What the start's probes cannot show: a table that drops only a key that it does not hold yet, or that keeps writes
// for a while and then no more. Each write is read back, and the first that is not kept carries the file over at
// once, with all that the game holds.
TEST_F(PreferencesTest, AWriteThatIsNotKeptCarriesTheFileOverAtOnce) {
  const std::string game = "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); ";
  const std::string cases[] = {
      game +
          "CREATE TRIGGER no_save BEFORE INSERT ON preferences WHEN NEW.key = 'PLAYERDATA' BEGIN SELECT "
          "RAISE(IGNORE); END",
      game +
          "CREATE TABLE taken(n); INSERT INTO taken VALUES(0); CREATE TRIGGER count AFTER INSERT ON preferences "
          "WHEN NEW.key = 'PLAYERDATA' BEGIN UPDATE taken SET n = n + 1; END; CREATE TRIGGER full BEFORE INSERT ON "
          "preferences WHEN NEW.key = 'PLAYERDATA' AND (SELECT n FROM taken) >= 3 BEGIN SELECT RAISE(IGNORE); END",
  };
  for (const std::string& table : cases) {
    SCOPED_TRACE(table);
    open.reset();
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    ASSERT_EQ(sqlite3_exec(database, table.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);

    Reopen().SetInt("LOCALE", 1);
    EXPECT_FALSE(open->CarriedOver());
    for (int purchase = 1; purchase <= 5; ++purchase) open->SetString("PLAYERDATA", fmt::format("save {}", purchase));
    EXPECT_TRUE(open->CarriedOver());
    EXPECT_EQ(open->KeptAside(), file + ".damaged");
    EXPECT_EQ(open->Unstored(), Preferences::Failure::NONE);
    open->SetInt("BGM", 1);
    EXPECT_EQ(Reopen().GetString("PLAYERDATA"), "save 5");
    EXPECT_EQ(open->GetInt("LOCALE") + open->GetInt("BGM"), 2);
    EXPECT_FALSE(open->CarriedOver());
  }
  reports.clear();
}

TEST_F(PreferencesTest, ALockIsWaitedForAMomentAndThenNamed) {
  sqlite3* holder = nullptr;
  sqlite3_open(file.c_str(), &holder);
  const auto hold = [&] {
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS x(y)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
  };
  hold();
  try {
    Reopen();
    ADD_FAILURE() << "a locked file was opened";
  } catch (const std::runtime_error& refusal) {
    EXPECT_THAT(refusal.what(), testing::HasSubstr("locked by another program, or by another copy of the game"));
  }

  // Let go of a moment later, as a backup program would.
  std::thread letGo([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sqlite3_exec(holder, "COMMIT; PRAGMA locking_mode=NORMAL; SELECT * FROM x", nullptr, nullptr, nullptr);
  });
  Reopen().SetInt("works", 1);
  letGo.join();
  sqlite3_close(holder);
  EXPECT_EQ(Reopen().GetInt("works"), 1);
}

// Sets a value in that file and dies, as a kill leaves it: the value is in the log alone.
void SetAndDie(const std::string& file, const std::string& value) {
  const pid_t victim = fork();
  if (victim == 0) {
    // Never closed, as by a kill.
    (new SqlitePreferences(file))->SetString("save", value);
    _exit(0);
  }
  waitpid(victim, nullptr, 0);
}

// A start killed as it began its log, which then holds a new mark alone.
void BeginLogAndDie(const std::string& file) {
  if (const pid_t victim = fork(); victim == 0) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA user_version = 12345", nullptr, nullptr, nullptr);
    _exit(0);
  } else {
    waitpid(victim, nullptr, 0);
  }
}

// Whether a second copy of the game on that file, started once `first` has run, is refused. It is forked before, so
// that it shares nothing of what this one opens.
bool SecondCopyIsRefused(const std::string& file, const std::function<void()>& first) {
  int ready[2];
  if (pipe(ready) != 0) return false;
  const pid_t second = fork();
  if (second == 0) {
    close(ready[1]);
    char go = 0;
    if (read(ready[0], &go, 1) != 1) _exit(2);
    try {
      SqlitePreferences(file).SetString("save", "the second's");
    } catch (const std::runtime_error&) {
      _exit(0);
    }
    _exit(1);
  }
  close(ready[0]);
  first();
  const bool told = write(ready[1], "x", 1) == 1;
  close(ready[1]);
  int status = -1;
  waitpid(second, &status, 0);
  return told && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// However the game starts after a kill, it holds the file against a second copy for as long as it runs.
TEST_F(PreferencesTest, TheLockHoldsAfterAKill) {
  namespace fs = std::filesystem;
  struct Case {
    const char* kill;
    std::function<void(const std::string&)> leave;
    bool readOnly;  // at the start, and writable before the first change
  };
  const Case cases[] = {
      {"after a write", [](const std::string& file) { SetAndDie(file, "killed"); }, false},
      {"as its log began", BeginLogAndDie, false},
      {"after a write, in a folder that was read-only", [](const std::string& file) { SetAndDie(file, "killed"); },
       true},
  };
  for (const Case& start : cases) {
    SCOPED_TRACE(start.kill);
    open.reset();
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
    Reopen().SetString("save", "before");
    open.reset();
    start.leave(file);
    ASSERT_GT(fs::file_size(file + "-wal"), 0u);
    const auto setModes = [&](fs::perms files, fs::perms itself) {
      for (const char* ending : {"", "-wal"}) fs::permissions(file + ending, files);
      fs::permissions(folder.Path(), itself);
    };
    EXPECT_TRUE(SecondCopyIsRefused(file, [&] {
      if (start.readOnly) {
        const AsOrdinaryUser player;
        setModes(fs::perms::owner_read, fs::perms::owner_read | fs::perms::owner_exec);
        Reopen();
        setModes(fs::perms::owner_read | fs::perms::owner_write, fs::perms::owner_all);
      } else {
        Reopen();
      }
      open->SetString("save", "the first's");
    }));
    EXPECT_EQ(Reopen().GetString("save"), "the first's");
  }
  reports.clear();
}

// Its own log, which a kill leaves, is applied; one of another file, or one begun before the file was copied in, is
// not.
TEST_F(PreferencesTest, OnlyTheFilesOwnLogIsApplied) {
  const std::string other = folder.Path() + "/other.db";
  SetAndDie(file, "newest");
  EXPECT_EQ(Reopen().GetString("save"), "newest");
  EXPECT_EQ(open->LogKeptAside(), "");

  open.reset();
  BeginLogAndDie(file);
  ASSERT_GT(std::filesystem::file_size(file + "-wal"), 0u);
  EXPECT_EQ(Reopen().GetString("save"), "newest");
  EXPECT_EQ(open->LogKeptAside(), "");

  open.reset();
  SetAndDie(other, "another's");
  std::filesystem::copy_file(other + "-wal", file + "-wal");
  EXPECT_EQ(Reopen().GetString("save"), "newest");
  EXPECT_EQ(open->LogKeptAside(), file + "-wal.another");

  // A backup copied in by hand, while a killed session's log still lies beside the file.
  open.reset();
  std::filesystem::copy_file(file, other, std::filesystem::copy_options::overwrite_existing);
  SetAndDie(file, "after the backup");
  std::filesystem::copy_file(other, file, std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(Reopen().GetString("save"), "newest");
  EXPECT_EQ(open->LogKeptAside(), file + "-wal.another2");
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedLeavesTheOldValueAndIsTriedAgain) {
  const std::string large(200'000, 'n');
  Reopen().SetString("save", "old");

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit fullDisk{100'000, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  open->SetString("save", large);
  const std::string afterRestart = Reopen().GetString("save");
  open->SetString("save", large);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(afterRestart, "old");
  EXPECT_FALSE(reports.empty());
  open->SetInt("other", 1);
  for (const char* ending : {"", "-wal"}) std::filesystem::copy(file + ending, file + "2" + ending);
  EXPECT_EQ(SqlitePreferences(file + "2").GetString("save", ""), large);
}

// As on a first start on a full disk: nothing can be made, and play goes on from memory until a write works.
TEST_F(PreferencesTest, AFileThatCannotBeMadeStartsFromMemoryAndCatchesUpLater) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit fullDisk{1, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  const std::shared_ptr<void> lifted(nullptr, [&](void*) { setrlimit(RLIMIT_FSIZE, &usual); });  // however it ends
  Reopen().SetInt("first", 1);
  const Preferences::Failure failure = open->Unstored();
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_NE(failure, Preferences::Failure::NONE);
  EXPECT_EQ(open->GetInt("first"), 1);
  open->SetInt("second", 2);
  EXPECT_EQ(open->Unstored(), Preferences::Failure::NONE);
  EXPECT_EQ(Reopen().GetInt("first") + open->GetInt("second"), 3);
}

// A copy that cannot be stored holds back a change to its original, so that the original is never replaced first.
TEST_F(PreferencesTest, AnOriginalWaitsForItsCopy) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  sqlite3_exec(database,
               "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
               "CREATE TRIGGER refusing BEFORE INSERT ON preferences WHEN NEW.key = 'copy' AND EXISTS "
               "(SELECT 1 FROM preferences WHERE key = 'refuse') BEGIN SELECT RAISE(ABORT, 'refused'); END",
               nullptr, nullptr, nullptr);
  sqlite3_close(database);
  Reopen().SetString("save", "old");
  open->SetInt("refuse", 1);
  open->CopyKey("save", "copy");
  open->SetString("save", "new");
  open->SetInt("other", 1);
  EXPECT_EQ(Reopen().GetString("save"), "old");
  EXPECT_EQ(open->GetInt("other"), 1);

  open->CopyKey("save", "copy");
  open->SetString("save", "new");
  open->DeleteKey("refuse");
  open->Save();
  EXPECT_EQ(Reopen().GetString("copy") + open->GetString("save"), "oldnew");
}

// A table that refuses a changed value, as one made by hand may, holding a town whose newest save is in the log, as a
// kill leaves it: many rows, and the save among them.
void MakeRefusingTable(const std::string& file, const std::string& save) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  std::string rows;
  for (int key = 0; key < 60; ++key) rows += fmt::format("INSERT INTO preferences VALUES('KEY_{:02}', {});", key, key);
  ASSERT_EQ(sqlite3_exec(database,
                         fmt::format("PRAGMA journal_mode=WAL; CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                                     "{} INSERT INTO preferences VALUES('PLAYERDATA', 'an older save');"
                                     "CREATE TRIGGER unchanged BEFORE INSERT ON preferences WHEN EXISTS (SELECT 1 FROM "
                                     "preferences WHERE key = NEW.key AND value IS NOT NEW.value) BEGIN "
                                     "SELECT RAISE(ABORT, 'unchanged'); END; PRAGMA wal_checkpoint(TRUNCATE);"
                                     "UPDATE preferences SET value = '{}' WHERE key = 'PLAYERDATA'",
                                     rows, save)
                             .c_str(),
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(database);
}

// Every write that SQLite makes in this process counts, and the one numbered `killAt` is never made: the process is
// killed as it begins it.
int killAt = 0;
int writes = 0;
sqlite3_syscall_ptr realWrite[3];
constexpr const char* kWrites[] = {"pwrite64", "pwrite", "write"};
template <int kind, class... Arguments>
ssize_t CountedWrite(int descriptor, Arguments... arguments) {
  if (++writes == killAt) raise(SIGKILL);
  return reinterpret_cast<ssize_t (*)(int, Arguments...)>(realWrite[kind])(descriptor, arguments...);
}
void KillAtWrite(int number) {
  killAt = number;
  sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
  const sqlite3_syscall_ptr counted[] = {
      reinterpret_cast<sqlite3_syscall_ptr>(&CountedWrite<0, const void*, size_t, off_t>),
      reinterpret_cast<sqlite3_syscall_ptr>(&CountedWrite<1, const void*, size_t, off_t>),
      reinterpret_cast<sqlite3_syscall_ptr>(&CountedWrite<2, const void*, size_t>)};
  for (int kind = 0; kind < 3; ++kind) {
    realWrite[kind] = system->xGetSystemCall(system, kWrites[kind]);
    if (realWrite[kind]) system->xSetSystemCall(system, kWrites[kind], counted[kind]);
  }
}

// Carried over into a new file, the town is read again whichever write the start is killed at.
TEST_F(PreferencesTest, AKillWhileARefusingTableIsCarriedOverLosesNothing) {
  namespace fs = std::filesystem;
  const std::string save(40'000, 's');
  int points = 0;
  std::vector<int> lost;
  for (bool ended = false; !ended && points < 1000;) {
    ++points;
    open.reset();
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
    MakeRefusingTable(file, save);
    if (const pid_t victim = fork(); victim == 0) {
      KillAtWrite(points);
      SqlitePreferences{file};
      _exit(0);
    } else {
      int status = 0;
      waitpid(victim, &status, 0);
      ended = WIFEXITED(status);
    }
    // And killed once more at the start after it.
    if (const pid_t victim = fork(); victim == 0) {
      KillAtWrite(points / 2 + 1);
      SqlitePreferences{file};
      _exit(0);
    } else {
      waitpid(victim, nullptr, 0);
    }
    if (Reopen().GetString("PLAYERDATA") != save || open->GetInt("KEY_59") != 59) lost.push_back(points);
    open->SetString("PLAYERDATA", "played on");
    if (Reopen().GetString("PLAYERDATA") != "played on") lost.push_back(-points);
  }
  EXPECT_TRUE(lost.empty()) << fmt::format("of {} kill points, these lost the town: {}", points, fmt::join(lost, " "));
  EXPECT_GT(points, 10);

  // Killed between keeping the file aside and putting the new one in its place, which writes nothing: the file then has
  // a second name, which the next start keeps, and names.
  open.reset();
  for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
  MakeRefusingTable(file, save);
  ASSERT_EQ(link(file.c_str(), (file + ".damaged").c_str()), 0);
  EXPECT_EQ(Reopen().GetString("PLAYERDATA"), save);
  EXPECT_EQ(open->KeptAside(), file + ".damaged");
  EXPECT_FALSE(fs::exists(file + ".damaged2"));
  reports.clear();
}

// One that cannot be followed, which SQLite would find missing: as any other that is no file, it is moved aside.
TEST_F(PreferencesTest, ALinkToNothingIsNoFile) {
  namespace fs = std::filesystem;
  for (const char* ending : {"-journal", "-wal", "-shm", ""}) {
    for (const bool loop : {false, true}) {
      SCOPED_TRACE(fmt::format("{} at preferences.db{}", loop ? "a loop" : "a link to nothing", ending));
      open.reset();
      for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
      if (*ending) Reopen().SetString("save", "kept");
      open.reset();
      const std::string odd = file + ending;
      fs::create_symlink(loop ? odd : folder.Path() + "/gone/nowhere", odd);
      Reopen();
      if (*ending) {
        EXPECT_THAT(open->OddKeptAside(), testing::ElementsAre(odd + ".odd"));
        EXPECT_EQ(open->GetString("save"), "kept");
      } else {
        EXPECT_EQ(open->KeptAside(), file + ".damaged");
      }
      EXPECT_TRUE(fs::is_symlink(*ending ? odd + ".odd" : file + ".damaged"));
      open->SetString("save", "written");
      EXPECT_EQ(open->Unstored(), Preferences::Failure::NONE);
      EXPECT_EQ(Reopen().GetString("save"), "written");
    }
  }
  reports.clear();
}

std::string Contents(const std::string& file) {
  std::ostringstream contents;
  contents << std::ifstream(file).rdbuf();
  return contents.str();
}

// None of them is ever meant to be a link. SQLite refuses a log or journal that is one, whatever it leads to, and every
// write would fail: the link alone is moved aside, and what it leads to is left as it was. Where the save is itself a
// link, SQLite keeps them beside the file that it leads to.
TEST_F(PreferencesTest, ALinkBesideTheSaveIsKeptAsideWhateverItLeadsTo) {
  namespace fs = std::filesystem;
  const std::string elsewhere = folder.Path() + "/elsewhere";
  for (const bool linkedSave : {false, true}) {
    for (const char* ending : {"-journal", "-wal", "-shm"}) {
      SCOPED_TRACE(fmt::format("a link at {}{}",
                               linkedSave ? "the save that preferences.db leads to" : "preferences.db", ending));
      open.reset();
      for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
      fs::create_directory(elsewhere);
      const std::string save = linkedSave ? elsewhere + "/save.db" : file;
      SqlitePreferences(save).SetString("save", "kept");
      if (linkedSave) fs::create_symlink(save, file);
      const std::string players = elsewhere + "/notes.txt";
      std::ofstream(players) << "the player's own";
      const std::string odd = save + ending;
      fs::create_symlink(players, odd);

      Reopen();
      EXPECT_THAT(open->OddKeptAside(), testing::ElementsAre(odd + ".odd"));
      EXPECT_TRUE(fs::is_symlink(odd + ".odd"));
      EXPECT_EQ(open->GetString("save"), "kept");
      open->SetString("save", "written");
      EXPECT_EQ(open->Unstored(), Preferences::Failure::NONE);
      EXPECT_EQ(Reopen().GetString("save"), "written");
      EXPECT_TRUE(open->OddKeptAside().empty());
      EXPECT_EQ(Contents(players), "the player's own");
      EXPECT_EQ(fs::is_symlink(file), linkedSave);
    }
  }
  reports.clear();
}

// A save kept in another folder, with a link to it in the game's: it is read and written where the link leads, and the
// link stays, also when a table there that refuses the game's rows is carried over.
TEST_F(PreferencesTest, ASaveThatIsALinkIsWrittenWhereItLeads) {
  namespace fs = std::filesystem;
  const TemporaryFolder elsewhere;
  const std::string save = elsewhere.Path() + "/save.db";
  for (const bool refusing : {false, true}) {
    SCOPED_TRACE(refusing ? "a refusing table" : "the game's table");
    open.reset();
    for (const std::string& in : {folder.Path(), elsewhere.Path()}) {
      for (const auto& entry : fs::directory_iterator(in)) fs::remove_all(entry);
    }
    sqlite3* database = nullptr;
    sqlite3_open(save.c_str(), &database);
    ASSERT_EQ(sqlite3_exec(database,
                           fmt::format("CREATE TABLE preferences(key TEXT PRIMARY KEY, value{}); "
                                       "INSERT INTO preferences VALUES('save', 'kept')",
                                       refusing ? " CHECK(typeof(value) <> 'real')" : "")
                               .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    fs::create_symlink(save, file);

    EXPECT_EQ(Reopen().GetString("save"), "kept");
    EXPECT_EQ(open->CarriedOver(), refusing);
    EXPECT_EQ(open->KeptAside(), refusing ? save + ".damaged" : "");
    open->SetString("save", "written");
    open->SetInt("sound", 1);
    open.reset();
    EXPECT_TRUE(fs::is_symlink(file));
    const SqlitePreferences there(save);
    EXPECT_EQ(there.GetString("save", "") + std::to_string(there.GetInt("sound", 0)), "written1");
  }
  reports.clear();
}

// A read-only folder with a log is read through a copy in the temporary folder; when that cannot be made, the
// temporary folder is named, not the save.
TEST_F(PreferencesTest, ATemporaryFolderThatCannotTakeTheCopyIsNamed) {
  namespace fs = std::filesystem;
  SetAndDie(file, "killed");
  ASSERT_GT(fs::file_size(file + "-wal"), 0u);
  const TemporaryFolder temporary;
  const char* usual = std::getenv("TMPDIR");
  const std::string before = usual ? usual : "";
  const std::shared_ptr<void> restored(nullptr, [&](void*) {
    usual ? setenv("TMPDIR", before.c_str(), 1) : unsetenv("TMPDIR");
    fs::permissions(folder.Path(), fs::perms::owner_all);
  });
  struct Case {
    const char* folder;
    std::string path;
    fs::perms mode;
  };
  for (const Case& temporaryFolder :
       {Case{"missing", temporary.Path() + "/gone", fs::perms::owner_all},
        Case{"not writable", temporary.Path(), fs::perms::owner_read | fs::perms::owner_exec}}) {
    SCOPED_TRACE(temporaryFolder.folder);
    open.reset();
    const AsOrdinaryUser player;
    fs::permissions(temporary.Path(), temporaryFolder.mode);
    setenv("TMPDIR", temporaryFolder.path.c_str(), 1);
    for (const char* ending : {"", "-wal"}) fs::permissions(file + ending, fs::perms::owner_read);
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    Reopen();
    EXPECT_EQ(open->Unread(), Preferences::Failure::TEMPORARY_FOLDER);
    fs::permissions(folder.Path(), fs::perms::owner_all);
    for (const char* ending : {"", "-wal"})
      fs::permissions(file + ending, fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(temporary.Path(), fs::perms::owner_all);
  }
  open.reset();
  EXPECT_EQ(Reopen().GetString("save"), "killed");
  reports.clear();
}

// Another copy holds the lock: each change waits for it once at the most, writes nothing, and says so.
TEST_F(PreferencesTest, ALockHeldByAnotherCopyIsWaitedForOnceAndNamed) {
  namespace fs = std::filesystem;
  Reopen().SetString("save", "before");
  open.reset();
  {
    const AsOrdinaryUser player;
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(file, fs::perms::owner_read);
    Reopen();
    fs::permissions(folder.Path(), fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  }
  SqlitePreferences second(file);
  const auto started = std::chrono::steady_clock::now();
  for (int change = 0; change < 4; ++change) {
    open->SetInt("change", change);
    EXPECT_EQ(open->Unstored(), Preferences::Failure::IN_USE);
  }
  const auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_LT(waited, std::chrono::milliseconds(3500)) << "four changes waited for the lock more than once";
  EXPECT_EQ(second.GetString("save", ""), "before");
  reports.clear();
}

TEST(AnalyticsFileTest, KeepsOrderAndKindsAndRollsOver) {
  const TemporaryFolder folder;
  const std::string file = folder.Path() + "/analytics.jsonl";
  FileAnalytics analytics(file, 50);
  analytics.LogEvent("First", {{"z", "text"}, {"a", std::int64_t{2}}, {"m", 2.0}});
  analytics.LogEvent("Second", {});
  std::string line;
  std::getline(std::ifstream(file + ".1"), line);
  EXPECT_EQ(line, R"({"event":"First","parameters":{"z":"text","a":2,"m":2.0}})");
  std::getline(std::ifstream(file), line);
  EXPECT_THAT(line, testing::HasSubstr("Second"));
}

// Whatever stands where the older half goes and cannot be replaced, the log never grows past its size: the events
// that it cannot take are passed over.
TEST(AnalyticsFileTest, NeverGrowsPastItsSizeWhenItCannotRollOver) {
  const TemporaryFolder folder;
  const std::string file = folder.Path() + "/analytics.jsonl";
  std::filesystem::create_directories(file + ".1/kept");
  FileAnalytics analytics(file, 50);
  for (int event = 0; event < 20; ++event) analytics.LogEvent("Build", {{"level", std::int64_t{event}}});
  EXPECT_LT(std::filesystem::file_size(file), 100);
  EXPECT_TRUE(std::filesystem::exists(file + ".1/kept"));
}

}  // namespace
}  // namespace vosk
