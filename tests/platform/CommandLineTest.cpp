/*
 * Starts the built programs as child processes in a scratch folder and checks their exit status,
 * what they print and what they leave on disk. Most runs go through `Run`, which hands a command
 * line to the shell and reads the output back from a file once the program has ended. The tests of
 * signals fork and exec the driver themselves, because they need its process number while it still
 * runs. The test of switch words starts the engine in this process and reads the setting back.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/content/Content.h"
#include "support/GameTest.h"

namespace vosk {
namespace {

class CommandLineTest : public DrivenTest {
 protected:
  CommandLineTest() {
    for (const char* folder : kOwnFolders) std::filesystem::create_directory(scratch.Path() + "/" + folder);
  }

  // The exit status, and all that the program printed. It runs in `scratch`, after `environment`, with a home,
  // a data folder and a temporary folder of its own there, so that no run can reach the player's.
  std::pair<int, std::string> Run(const std::string& program, const std::string& arguments,
                                  const std::string& script = "", const std::string& environment = "") {
    std::ofstream(scratch.Path() + "/script") << script;
    // The link leads to the running test binary, so the programs are looked for in the folder that
    // holds it.
    const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    // `arguments` and `environment` go in unquoted, so a caller must put its own quotes around
    // brackets, spaces or an empty word. The environment stands after the three folders and can
    // therefore override them, and the redirections name files in `scratch` because the `cd` comes
    // first.
    const int status = std::system(fmt::format("cd '{0}' && HOME='{0}/home' XDG_DATA_HOME='{0}/data' TMPDIR='{0}/tmp' "
                                               "{1} '{2}' {3} <script >output 2>&1",
                                               scratch.Path(), environment, path.string(), arguments)
                                       .c_str());
    std::string output;
    // With a NUL as the delimiter, line breaks do not end the read, and the whole output comes
    // back as one string.
    std::getline(std::ifstream(scratch.Path() + "/output"), output, '\0');
    // A shell that did not exit by itself gives -1, which fails a check for a status above 0 as
    // well as one for 0.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }
  std::pair<int, std::string> Drive(const std::string& arguments, const std::string& script = "") {
    return Run("vosk-drive", arguments, script);
  }
  // The driver's answers, without the lines that the game wrote.
  static std::vector<std::string> Answers(const std::string& output) {
    std::vector<std::string> answers;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
      // Both output streams share one file, so an answer is told from the game's lines by its
      // opening brace.
      if (line.starts_with('{')) answers.push_back(line);
    }
    return answers;
  }

  // `Run` and the signal test spell these names out again, so a change here has to be made there
  // too.
  static constexpr const char* kOwnFolders[] = {"home", "data", "tmp"};
  const TemporaryFolder scratch;

  const std::string here = "--data-dir " + dataFolder.Path();
};

TEST_F(CommandLineTest, ASwitchTakesTheWordsOfOneSetInAnyCase) {
  for (const auto& [word, meaning] : std::map<std::string, std::string>{{"true", "true"},
                                                                        {"Yes", "true"},
                                                                        {"ON", "true"},
                                                                        {"1", "true"},
                                                                        {"FALSE", "false"},
                                                                        {"no", "false"},
                                                                        {"Off", "false"},
                                                                        {"0", "false"}}) {
    StartEngine({"TUTORIAL=" + word});
    EXPECT_EQ(Content::Get().Setting("TUTORIAL").Text(), meaning) << word;
  }
  // The whole value has to match: "y" is refused although "yes" is taken, and so is "yes please".
  for (const char* neither : {"perhaps", "y", "2", "", "yes please"}) {
    try {
      StartEngine({std::string("TUTORIAL=") + neither});
      ADD_FAILURE() << neither << " was taken";
    } catch (const ContentError& refusal) {
      EXPECT_EQ(refusal.what(), fmt::format("--set TUTORIAL={0}: expected true or false (or yes, no, on, off, 1, 0), "
                                            "not \"{0}\"",
                                            neither));
    }
  }
}

TEST_F(CommandLineTest, EachBadStartGetsOneLineAndAFailingStatus) {
  const auto expectRefusal = [&](const std::string& arguments, const char* words) {
    const auto [status, output] = Drive(arguments);
    EXPECT_GT(status, 0) << arguments;
    EXPECT_THAT(output, testing::HasSubstr(words));
    // Exactly one line break means that the refusal is the entire output, with no usage text or
    // further errors around it.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  };
  expectRefusal(here + " --fly", "--fly");
  expectRefusal(here + " --size big", "--size");
  expectRefusal(here + " --set NOTHING=1", "no such setting");
  expectRefusal(here + " --set TUTORIAL=perhaps", "true or false");
  expectRefusal(here + " --set 'scenes=[Scenes/Nowhere]'", "Scenes/Nowhere");
  expectRefusal(here + " --set 'scenes=[Scenes/Town, Scenes/Title, Scenes/Explore]'", "scenes must be");
  expectRefusal(here + " --set 'scenes=[Scenes/Title]'", "scenes must be");
  expectRefusal(here + " --set 'scenes=[]'", "scenes must be");
  expectRefusal(here + " --set 'sceneAtlases={Scenes/Town: [town, nothing]}'", "sceneAtlases");
  expectRefusal(here + " --now yesterday", "yesterday");
  // Nothing can be made beneath a device file, so this folder fails for every user, root included.
  expectRefusal("--data-dir /dev/null/vosk", "data folder");
  expectRefusal("--data-dir ''", "--data-dir");
  expectRefusal(here + " --set encryptionKey=short", "encryptionKey");
  expectRefusal(here + " --set encryptionKey=Vosk-keeps-the-lights-on!", "encryptionKey");
  // The three addresses lack a scheme, hold a space and lack a host. Each comes with
  // NOCONNECT=false.
  expectRefusal(here + " --set NOCONNECT=false --set timeUrl=example.com", "timeUrl");
  expectRefusal(here + " --set NOCONNECT=false --set 'timeUrl=https:// example.com'", "timeUrl");
  expectRefusal(here + " --set NOCONNECT=false --set timeUrl=https://", "timeUrl");
  EXPECT_EQ(Drive(here + " --set NOCONNECT=false --set TESTMODE=true --set timeUrl=example.com").first, 0)
      << "a test build keeps to the device's clock";
  // From here on this process holds the lock that the next refusal names, so the cases that use
  // `here` have to come before it.
  StartEngine();
  expectRefusal(here, "locked by another program, or by another copy of the game");
}

TEST_F(CommandLineTest, TheGameRefusesABadSettingBeforeItOpensAWindow) {
  // Without a display a window cannot open, so only a refusal that comes first names the setting.
  const std::string noDisplay = "SDL_VIDEODRIVER=nothing DISPLAY= WAYLAND_DISPLAY=";
  for (const char* setting :
       {"encryptionKey=short", "timeUrl=nowhere --set NOCONNECT=false", "scenes=[Scenes/Title]"}) {
    const auto [status, output] = Run("vosk", here + " --set " + setting, "", noDisplay);
    EXPECT_EQ(status, 1) << setting;
    // Seven characters are enough to name each setting: "encrypt", "timeUrl" and "scenes=".
    EXPECT_THAT(output, testing::StartsWith("vosk: --set " + std::string(setting).substr(0, 7))) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  }
  // An unusable command line ends with 2, where a refused setting ends with 1.
  EXPECT_EQ(Run("vosk", "--data-dir ''", "", noDisplay).first, 2);
}

TEST_F(CommandLineTest, TheDriverPlaysInAFolderOfItsOwnAndRemovesIt) {
  const auto [status, output] = Drive("--set TUTORIAL=false", "town\nstate\n");
  EXPECT_EQ(status, 0) << output;
  EXPECT_THAT(output, testing::HasSubstr(R"("scene":"TOWN")"));
  // Home and data are checked along with the temporary folder: without --data-dir, the run must
  // not leave anything in the places where a player's own files would be.
  for (const char* folder : kOwnFolders)
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path() + "/" + folder)) << folder;
}

TEST_F(CommandLineTest, TheDriverRemovesItsFolderWhenItIsStopped) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vosk-drive");
  const std::string temporary = scratch.Path() + "/tmp";
  for (const int stop : {SIGTERM, SIGINT}) {
    int script[2];
    ASSERT_EQ(pipe(script), 0);
    const pid_t driver = fork();
    ASSERT_GE(driver, 0);
    if (driver == 0) {
      // Its script never ends.
      dup2(script[0], STDIN_FILENO);
      // Were this copy of the write end left open, the driver would itself keep its input from
      // ever ending.
      close(script[1]);
      const int nowhere = open("/dev/null", O_WRONLY);
      dup2(nowhere, STDOUT_FILENO);
      dup2(nowhere, STDERR_FILENO);
      setenv("TMPDIR", temporary.c_str(), 1);
      setenv("HOME", (scratch.Path() + "/home").c_str(), 1);
      setenv("XDG_DATA_HOME", (scratch.Path() + "/data").c_str(), 1);
      execl(program.c_str(), "vosk-drive", nullptr);
      // Reached only if the exec fails. `_exit` skips the destructors and exit handlers of the
      // forked test, which belong to the parent.
      _exit(127);
    }
    close(script[0]);
    ASSERT_TRUE(write(script[1], "wait 1\n", 7) == 7);
    // Polls for about ten seconds at the most, until the driver has put something in its temporary
    // folder. A signal sent sooner would leave nothing to remove.
    for (int waited = 0; std::filesystem::is_empty(temporary) && waited < 10000; ++waited) usleep(1000);
    ASSERT_FALSE(std::filesystem::is_empty(temporary));
    // Gives the start a further 0.3 seconds to get beyond the making of its folder.
    usleep(300000);
    kill(driver, stop);
    int status = 0;
    waitpid(driver, &status, 0);
    // The write end stays open until the driver is gone, so that the signal ends it and not the
    // end of its script.
    close(script[1]);
    // The driver has to die of the signal itself: one that tidied up and then exited with a status
    // would fail here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == stop) << status;
    EXPECT_TRUE(std::filesystem::is_empty(temporary)) << strsignal(stop);
  }
}

// Here, opening a script that nothing writes.
TEST_F(CommandLineTest, TheDriverEndsOnAStopWhereverItIsHeldUp) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vosk-drive");
  const std::string script = scratch.Path() + "/script.fifo";
  // Opening a pipe to read blocks until some process opens it to write, and none does here.
  ASSERT_EQ(mkfifo(script.c_str(), 0600), 0);
  const pid_t driver = fork();
  ASSERT_GE(driver, 0);
  if (driver == 0) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execl(program.c_str(), "vosk-drive", "--data-dir", dataFolder.Path().c_str(), script.c_str(), nullptr);
    _exit(127);
  }
  // The kernel names here the function that a process sleeps in, and `wait_for_partner` is where
  // the opening of a pipe waits for its other end. This shows that the driver is truly held up
  // before the signal goes out.
  const auto heldUp = [&] {
    std::string waits;
    std::getline(std::ifstream(fmt::format("/proc/{}/wchan", driver)), waits);
    return waits == "wait_for_partner";
  };
  for (int waited = 0; !heldUp() && waited < 10000; ++waited) usleep(1000);
  ASSERT_TRUE(heldUp());
  kill(driver, SIGTERM);
  int status = 0;
  // `waitpid` gives 0 while the driver runs. After about ten seconds it is killed outright, so the
  // test cannot hang, and the status then shows SIGKILL and fails the check below.
  for (int waited = 0; waitpid(driver, &status, WNOHANG) == 0; ++waited) {
    if (waited == 10000) kill(driver, SIGKILL);
    usleep(1000);
  }
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
}

TEST_F(CommandLineTest, TheDriverAnswersEachLineAndFailsIfOneDid) {
  const auto good = Drive(here, "wait 0.1\nstate\npress 1 1\nmove 2 2\nrelease\npause\nskip 60\nresume\n");
  EXPECT_EQ(good.first, 0) << good.second;
  EXPECT_THAT(good.second, testing::HasSubstr(R"({"ok":true,"scene":"TITLE")"));

  // The last line succeeds, yet the status is 1: a failed line neither ends the script nor is
  // forgotten.
  const auto bad = Drive(here, "tap nothing\nwait soon\nwait 0\n");
  EXPECT_EQ(bad.first, 1);
  // The dots stand for the braces, which a pattern would read as a repeat count, and the very last
  // one for the line break.
  EXPECT_THAT(bad.second, testing::ContainsRegex(R"((."ok":false,"error":.*){2}."ok":true..$)"));

  // /dev/full opens but fails each write for want of space. Of the two waits, 1e6 is out of range,
  // while 3600 is the bound itself and is taken.
  const auto refused = Drive(here, "shot /dev/full\nwait 1e6\nwait 3600\n");
  EXPECT_EQ(refused.first, 1);
  EXPECT_THAT(Answers(refused.second), testing::ElementsAre(testing::HasSubstr("/dev/full cannot be written"),
                                                            testing::HasSubstr("0 to 3600 seconds"), R"({"ok":true})"));
}

TEST_F(CommandLineTest, ALineBeyondTheBoundEndsTheScript) {
  const auto [status, output] = Drive(here, "wait 0\n" + std::string(5000, '0') + "\nstate\n");
  EXPECT_EQ(status, 1);
  // Two answers for three lines: the `state` after the long line is never carried out.
  EXPECT_THAT(Answers(output), testing::ElementsAre(R"({"ok":true})", testing::HasSubstr("a line is longer than")));
  // /dev/zero never gives a line break or an end, so only the bound on a line's length lets this
  // run finish.
  EXPECT_EQ(Drive(here + " /dev/zero").first, 1);
}

}  // namespace
}  // namespace vosk
