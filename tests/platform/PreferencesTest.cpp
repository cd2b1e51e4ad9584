#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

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

}  // namespace
}  // namespace vosk
