#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "support/GameTest.h"

namespace vosk {
namespace {

class CommandLineTest : public DrivenTest {
 protected:
  // The exit status, and all that the driver printed.
  std::pair<int, std::string> Drive(const std::string& arguments, const std::string& script = "") {
    const TemporaryFolder scratch;
    std::ofstream(scratch.Path() + "/script") << script;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vosk-drive");
    const int status = std::system(
        fmt::format("cd '{}' && '{}' {} <script >output 2>&1", scratch.Path(), program.string(), arguments).c_str());
    std::string output;
    std::getline(std::ifstream(scratch.Path() + "/output"), output, '\0');
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }

  const std::string here = "--data-dir " + dataFolder.Path();
};

TEST_F(CommandLineTest, EachBadStartGetsOneLineAndAFailingStatus) {
  const auto expectRefusal = [&](const std::string& arguments, const char* words) {
    const auto [status, output] = Drive(arguments);
    EXPECT_GT(status, 0) << arguments;
    EXPECT_THAT(output, testing::HasSubstr(words));
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  };
  expectRefusal(here + " --fly", "--fly");
  expectRefusal(here + " --size big", "--size");
  expectRefusal(here + " --set NOTHING=1", "no such setting");
  expectRefusal(here + " --set TUTORIAL=perhaps", "true or false");
  expectRefusal(here + " --set 'scenes=[Scenes/Nowhere]'", "Scenes/Nowhere");
  expectRefusal(here + " --now yesterday", "yesterday");
  expectRefusal("--data-dir /dev/null/vosk", "data folder");
  StartEngine();
  expectRefusal(here, "already running");
}

TEST_F(CommandLineTest, TheDriverAnswersEachLineAndFailsIfOneDid) {
  const auto good = Drive(here, "wait 0.1\nstate\npress 1 1\nmove 2 2\nrelease\npause\nskip 60\nresume\n");
  EXPECT_EQ(good.first, 0) << good.second;
  EXPECT_THAT(good.second, testing::HasSubstr(R"({"ok":true,"scene":"TITLE")"));

  const auto bad = Drive(here, "tap nothing\nwait soon\nwait 0\n");
  EXPECT_EQ(bad.first, 1);
  EXPECT_THAT(bad.second, testing::ContainsRegex(R"((."ok":false,"error":.*){2}."ok":true..$)"));
}

}  // namespace
}  // namespace vosk
