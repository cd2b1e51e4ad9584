/*
 * Drives the game from outside the town rules: start-up, pausing, quitting, screen fitting,
 * settings kept between runs, update prompts and error reporting. The fixture leaves a hook that
 * replaces the platform's remote settings with a fake, and Publish then changes the fake's values
 * and lets the game run so that it can notice them. Links and clipboard text are read back from
 * the simulated device. Tests that call Launch more than once do so to see what the preferences
 * carry over.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/graphics/Material.h"
#include "game/presentation/PopupManager.h"
#include "game/services/GPManager.h"
#include "platform/Platform.h"
#include "platform/RemoteSettings.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/RecordTest.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;

struct FakeRemoteSettings : RemoteSettings {
  void Fetch(const std::string&) override {}
  // Reading the flag also clears it, so one Publish is reported as one change and later polls
  // return false until the next.
  bool PollUpdate() override { return std::exchange(changed, false); }
  const std::map<std::string, std::string>& Values() const override { return values; }

  std::map<std::string, std::string> values;
  bool changed = false;
};

class ShellTest : public RecordTest {
 protected:
  void SetUp() override {
    // The hook is only stored here. Publish relies on it having run for the current platform,
    // because its cast assumes the fake is in place.
    adjustPlatform = [](Platform& platform) { platform.remoteSettings = std::make_unique<FakeRemoteSettings>(); };
  }
  void Publish(std::map<std::string, std::string> values) {
    // The static_cast is not checked at run time, so this works only with the settings object that
    // SetUp's hook installs.
    auto& remote = static_cast<FakeRemoteSettings&>(*Platform::Get().remoteSettings);
    remote.values = std::move(values);
    remote.changed = true;
    // The new values sit in the fake until the game polls, so time has to pass before a test looks
    // at their effect.
    game->Wait(1);
  }
  // A dynamic_cast to a reference throws std::bad_cast if the device is of another type, which
  // fails the test at once.
  static SimulatedDevice& Device() { return dynamic_cast<SimulatedDevice&>(*Platform::Get().device); }
  static const auto& OpenedUrls() { return Device().openedUrls; }
};

TEST_F(ShellTest, TheBackKeyClosesOnePopupAndThenAsksToQuit) {
  EnterTown();
  PopupManager::Instance().Message("under");
  PopupManager::Instance().Message("over");
  game->Back();
  game->Wait(1);
  EXPECT_EQ(Popups().size(), 1u);
  // The popup that is left must go first. With one still open, the next Back would close it
  // instead of asking to quit.
  ClosePopups();

  game->Back();
  EXPECT_TRUE(Says("quit"));
  Tap("ClickNo");
  EXPECT_FALSE(game->HasQuit());
  game->Back();
  Tap("ClickYes");
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(ShellTest, ALoadingSceneIsSavedInAPauseAndCannotBeRedirected) {
  Launch();
  game->Wait(2);
  game->Tap("ClickTitle");
  // NONE is the moment between two scenes. Pausing exactly here shows that a change made during
  // the load still reaches the saved record.
  ASSERT_TRUE(game->WaitUntil([] { return Rules().CurrentScene() == GameManager::Scene::NONE; }));
  Record().coin = 7;
  game->Pause();
  EXPECT_EQ(Saved()->coin, 7);
  game->Resume();
  Rules().GoScene(GameManager::Scene::EXPLORE);  // ignored
  EXPECT_TRUE(game->WaitUntil([] { return Rules().CurrentScene() == GameManager::Scene::TOWN; }));
}

TEST_F(ShellTest, BrokenTablesOrTextsEndTheRunAndNameTheFile) {
  Launch();
  const fs::path shipped = Content::Get().Folder();
  // A null text stands for a missing file. The others are text where a number belongs, JSON that
  // stops after its first brace, and two rows with the same key.
  const std::pair<std::string, const char*> cases[] = {
      {"Data.json", nullptr},
      {"Data.json", R"({"zombieDatas":[{"hp":"lots"}]})"},
      {"Text.json", "{"},
      {"Text.json", R"({"text":[{"key":"a"},{"key":"a"}]})"},
  };
  for (const auto& [file, text] : cases) {
    const TemporaryFolder content;
    for (const fs::path& entry : fs::directory_iterator(shipped)) {
      const fs::path copy = content.Path() / entry.filename();
      // Only the Data folder is a real copy and the rest is linked. Removing and rewriting a table
      // below therefore changes the copy and leaves the shipped content as it was.
      entry.filename() == "Data" ? fs::copy(entry, copy) : fs::create_symlink(entry, copy);
    }
    const fs::path broken = fs::path(content.Path()) / "Data" / file;
    fs::remove(broken);
    // The stream is a temporary that closes at the end of the statement, so the text is fully
    // written before Launch reads it.
    if (text) std::ofstream(broken) << text;
    options.contentFolder = content.Path();
    EXPECT_THROW(Launch(), std::runtime_error);
    EXPECT_NE(Engine::Get().AbortReason().find(file), std::string::npos) << Engine::Get().AbortReason();
  }
}

TEST_F(ShellTest, TheCanvasFitsEveryScreen) {
  Launch();
  // The first screen is slightly taller in shape than 640 by 1136, so the width stays 640 and the
  // height grows: 1920 * 640 / 1080 = 1137.78. The second is wider, so the height stays 1136 and
  // the width grows: 1536 * 1136 / 2048 = 852.
  for (const auto& [screen, canvas] :
       {std::pair<Vec2, Vec2>{{1080, 1920}, {640, 1137.78f}}, {{1536, 2048}, {852, 1136}}}) {
    game->Resize(screen);
    game->Frames(1);
    EXPECT_LT(Distance(Rules().CurrentScreen(), canvas), 0.01);
    // The far corner of the screen maps to half the canvas size, which puts the canvas origin in
    // the middle.
    EXPECT_LT(Distance(Rules().ScreenToCanvas(screen), canvas / 2), 0.01);
  }
}

TEST_F(ShellTest, TheColourFilterCyclesAndIsRemembered) {
  const auto strength = [] { return Rules().GrayscaleMaterial()->GetFloat("_EffectAmount"); };
  Launch();
  // Count() - 1 steps lead from the first tint to the last. The second Launch must then find the
  // last one again, and one more step must wrap round and turn the effect off.
  for (int i = 1; i < Rules().screenColorTints.Count(); ++i) Rules().NextScreenColor();
  Launch();
  EXPECT_EQ(Rules().CurrentScreenColor(), Rules().screenColorTints.back());
  EXPECT_EQ(strength(), 1);
  Rules().NextScreenColor();
  EXPECT_EQ(strength(), 0);

  // A stored index below or beyond the list of tints falls back to tint 0.
  for (const int nonsense : {-1, 99}) {
    Preferences::Get().SetInt("SCREEN_COLOR", nonsense);
    Launch();
    EXPECT_EQ(Rules().ScreenColor(), 0);
  }
}

TEST_F(ShellTest, OnlyANewerVersionSendsThePlayerToTheStore) {
  Launch();
  const std::string installed = Platform::Get().device->GameVersion();
  // A trailing zero part counts as equal and an extra nonzero part as newer. Text that is not
  // wholly numeric, or is empty, never prompts. The third-last and fourth-last rows hold only
  // while the installed version is at least 0.99.99 and below 99.
  const std::pair<std::string, bool> cases[] = {
      {installed, false},
      {installed + ".0", false},
      {installed + ".1", true},
      {"0.99.99", false},
      {"99", true},
      {"99.x", false},
      {"", false},
  };
  for (const auto& [latest, prompts] : cases) {
    const auto visits = OpenedUrls().size();
    // The same version is published twice, yet one popup at most may appear.
    for (int i = 0; i < 2; ++i) Publish({{"PlayStoreLatestVersion", latest}});
    EXPECT_EQ(Popups().size(), prompts) << latest;
    ClosePopups();
    // A bool adds as 0 or 1, so closing the prompt must open exactly one link, and no link where
    // there was no prompt.
    EXPECT_EQ(OpenedUrls().size(), visits + prompts) << latest;
  }
  // An update without the key must not wipe the client ID received earlier.
  Publish({{"ClientID", "ours"}});
  Publish({});
  EXPECT_EQ(GPManager::Instance().clientId, "ours");
}

TEST_F(ShellTest, TheErrorLogKeepsItsNewestEntriesWithinABound) {
  EnterTown();
  // Each entry starts with a line break and 56 dashes, followed by the message, a line break and
  // the place.
  const std::string rule = "\n" + std::string(56, '-');
  const auto log = [] { return Preferences::Get().GetString("ERROR_LOG"); };
  for (int i = 0; i < 500; ++i) Log::Error(fmt::format("cannot write preferences.db ({})", i), "at a save");
  EXPECT_LE(log().size(), GameManager::errorLogLimit);
  // The lower limit shows that trimming drops little more than it must. The log also has to begin
  // with a complete entry, so old entries go as a whole.
  EXPECT_GT(log().size(), GameManager::errorLogLimit * 3 / 4);
  EXPECT_TRUE(log().starts_with(rule + "cannot write")) << log().substr(0, 80);
  EXPECT_TRUE(log().ends_with("(499)\nat a save"));

  // An entry beyond the bound by itself keeps its end, and cuts no character in two.
  std::string huge;
  while (huge.size() <= GameManager::errorLogLimit) huge += "줄";
  Log::Error(huge, "end");
  Log::TakeErrors();
  // "\nend" takes 4 bytes and the Korean character 3 in UTF-8, so the space left is rounded down
  // to a multiple of 3. A limit of 102, for example, would leave 98 bytes, of which 32 characters
  // fill 96.
  EXPECT_EQ(log(), huge.substr(huge.size() - (GameManager::errorLogLimit - 4) / 3 * 3) + "\nend");
}

TEST_F(ShellTest, ABugReportCarriesTheErrorsAndThePlainRecord) {
  EnterTown();
  Log::Warning("harmless");
  Log::Error("a+b & c", "here");
  Log::TakeErrors();
  // An exact match, so the warning logged before the error must not have been added.
  EXPECT_EQ(Preferences::Get().GetString("ERROR_LOG"), "\n" + std::string(56, '-') + "a+b & c\nhere");

  Device().answersUrls = true;
  Rules().SendingBugReport();
  const std::string& link = OpenedUrls().at(0);
  // Unescaped, the ampersand would end the body field of the link. The plus, space, line break,
  // quotes and colon are escaped too, with hex digits in lower case.
  for (const char* piece : {"a%2bb%20%26%20c%0ahere", "%22coin%22%3a1000"}) EXPECT_NE(link.find(piece), link.npos);
  // A desktop answers so even when nothing there can take the link.
  EXPECT_NE(Device().clipboard.find("a+b & c\nhere"), std::string::npos);
  EXPECT_TRUE(Says("bug_report_copied", "support@example.com"));
}

TEST_F(ShellTest, ABugReportHasTheSameSubjectAndFirstLineInEveryLanguage) {
  const std::string subject = "버그 리포트 / 기타 문의사항";
  // The expected prefix ends just before the device model, the first part that depends on the
  // device.
  const std::string mail = "mailto:support@example.com?subject=" + GameManager::EscapeURL(subject) + "&body=" +
                           GameManager::EscapeURL("이 곳에 내용을 작성해주세요.\n\n\n\n________Device Model : ");
  EnterTown();
  for (const Locale locale : {Locale::EN, Locale::KOR}) {
    TextManager::Instance().ChangeLocale(locale);
    Rules().SendingBugReport();
    EXPECT_TRUE(OpenedUrls().back().starts_with(mail)) << OpenedUrls().back();
    const std::string& copied = Device().clipboard;
    // The clipboard holds the same text unescaped, with address, subject and body on separate
    // lines.
    EXPECT_TRUE(copied.starts_with("support@example.com\n" + subject + "\n\n이 곳에")) << copied;
    EXPECT_NE(copied.find("\"coin\":1000"), copied.npos);
    ClosePopups();
  }
}

}  // namespace
}  // namespace vosk
