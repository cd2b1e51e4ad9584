#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/RecordJson.h"
#include "game/services/GPManager.h"
#include "game/services/ServiceSheets.h"
#include "game/town/BuildingManager.h"
#include "game/units/CharacterManager.h"
#include "platform/Cipher.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "support/Pngs.h"
#include "support/RecordTest.h"
#include "support/TripPilot.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;

const ServiceStatus kDown{ServiceStatus::kFailed, "the service is down"};

// Tells the time to whoever asks `timeUrl`, gives `settings` for any other address, and never answers without them.
struct FakeHttp : Http {
  struct Request : HttpRequest {
    const HttpResponse* Poll() override { return response ? &*response : nullptr; }
    std::optional<HttpResponse> response;
  };

  std::unique_ptr<HttpRequest> Get(const std::string& url, float) override {
    auto request = std::make_unique<Request>();
    if (url == Content::Get().Setting("timeUrl").Text()) {
      request->response = {.status = 200, .headers = {{"date", "Thu, 31 Jan 2030 12:00:00 GMT"}}};
    } else if (settings) {
      request->response = {.status = 200, .body = *settings};
    }
    return request;
  }

  std::optional<std::string> settings;
};

class GameServicesTest : public RecordTest {
 protected:
  void EnterSignedIn(const std::vector<std::string>& settings = {}) {
    Json record = TownAt(5);
    record["dailyCheckRewardLastDay"] = "2030_31";
    EnterTownWith(record, settings);
    SignIn();
  }
  void SignIn() {
    for (const char* control : {"ClickOption", "ClickLogin", "Accept", "Close"}) Tap(control);
  }
  void OpenChooser() {
    Tap("ClickOption");
    Tap("ClickSave");
  }
  void SaveCopy(const std::string& outcome = "success_save_data") {
    OpenChooser();
    Tap("new");
    EXPECT_TRUE(Says(outcome));
    ClosePopups();
  }
  void RestoreLatest(const std::string& outcome = "success_load_data") {
    OpenChooser();
    Tap("restore");
    Tap("AnswerYes");
    EXPECT_TRUE(Says(outcome));
    ClosePopups();
  }
  void TapTitleOnline(std::optional<std::string> remoteSettings = {}) {
    adjustPlatform = [remoteSettings](Platform& platform) {
      auto http = std::make_unique<FakeHttp>();
      http->settings = remoteSettings;
      platform.http = std::move(http);
    };
    Launch({"NOCONNECT=false", "remoteSettingsUrl=https://example.com/settings"});
    Tap("ClickTitle");
  }
  bool ReachesTown() {
    return game->WaitUntil([] { return Rules().CurrentScene() == GameManager::Scene::TOWN; }, 5);
  }
  fs::path Snapshots() const { return fs::path(dataFolder.Path()) / "snapshots"; }
  static auto& Scheduled() { return static_cast<SimulatedNotifications&>(*Platform::Get().notifications).scheduled; }
};

TEST_F(GameServicesTest, TheTitleAsksToSignInOnceWhateverTheAnswer) {
  for (const bool accept : {true, false}) {
    SCOPED_TRACE(accept);
    options.dataFolder = dataFolder.Path() + (accept ? "/yes" : "/no");
    TapTitleOnline();
    EXPECT_FALSE(ReachesTown());
    Tap(accept ? "accept" : "decline");
    EXPECT_TRUE(ReachesTown());

    TapTitleOnline();
    EXPECT_TRUE(ReachesTown());
    EXPECT_EQ(GPManager::Instance().IsLoginGMS(), accept);
  }
}

TEST_F(GameServicesTest, RemoteSettingsMayNameTheClientButNeverHoldTheGameUp) {
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {R"({"ClientID": "remote"})", true}, {"<html>{", false}, {"[1]", false}, {std::nullopt, false}};
  for (const auto& [answer, replaces] : cases) {
    SCOPED_TRACE(answer.value_or("no answer"));
    TapTitleOnline(answer);
    if (game->CanTap("decline")) Tap("decline");
    EXPECT_TRUE(ReachesTown());
    EXPECT_EQ(GPManager::Instance().clientId == "remote", replaces);
  }
}

TEST_F(GameServicesTest, TheOptionsFollowTheAccountAndTheBackKeyClosesOnlyTheSheet) {
  EnterTown();
  Tap("ClickOption");
  Tap("ClickLogin");
  game->Back();
  game->Wait(1);
  EXPECT_EQ(Popups(), Names{"option"});
  EXPECT_FALSE(Preferences::Get().HasKey(PrefsKey::GMS_LOGIN_SKIP));
  for (const char* control : {"ClickLogin", "Accept", "ClickLogout", "Close"}) Tap(control);

  for (const std::string button : {"ClickAchievements", "ClickLeaderboards", "ClickSave"}) {
    if (button == "ClickSave") Tap("ClickOption");
    Tap(button);
    EXPECT_TRUE(Says("sheet_profile")) << button;
    Tap("decline");
  }
}

TEST_F(GameServicesTest, ACopyIsRestoredAndPlayGoesOnInIt) {
  EnterSignedIn();
  Record().coin = 4321;
  SaveCopy();
  const Json file = Json::parse(std::ifstream(Snapshots() / "Vosk_1.snapshot"));
  EXPECT_EQ(file["progressValue"], 1);
  EXPECT_GT(Record().playTime, 0);
  EXPECT_EQ(file["playedTime"], Record().playTime * 1000);
  EXPECT_EQ(Graphics::Get().LoadPicture(Snapshots() / "Vosk_1.png")->size, (Vec2{288, 512}));

  Record().coin = 1;
  OpenChooser();
  EXPECT_TRUE(game->Shows(TextManager::Format("sheet_snapshots_title", "Vosk")));
  EXPECT_TRUE(game->Shows("Jan 31, 2030 12:00"));
  Tap("restore");
  EXPECT_TRUE(Says("sheet_restore_question", "Jan 31, 2030 12:00"));
  Tap("AnswerNo");
  Tap("Cancel");
  EXPECT_EQ(Record().coin, 1);
  EXPECT_EQ(Popups(), Names{}) << "the options closed before the chooser came up";
  RestoreLatest();
  EXPECT_TRUE(game->Shows("4,321"));
  BuildingManager::Instance().GetData(Building::Type::HQ)->currentData->level = 6;
  ComeBack();
  EXPECT_EQ(std::pair(Record().coin, Record().buildingDatas.at(1)->level), std::pair(4321, 6));
}

TEST_F(GameServicesTest, ASharedFolderCarriesCopiesAndNoMachineWritesOverAnothers) {
  const TemporaryFolder synced;
  const std::vector<std::string> settings{"snapshotFolder=" + synced.Path()};
  EnterSignedIn(settings);
  Record().coin = 4321;
  Record().playTime = 9000;
  SaveCopy();

  options.dataFolder = dataFolder.Path() + "/second";
  EnterTown(settings);
  SignIn();
  RestoreLatest();
  EXPECT_EQ(Record().coin, 4321);
  Record().coin = 2;
  Record().playTime = 0;
  SaveCopy();

  options.dataFolder = dataFolder.Path() + "/third";
  Launch(settings);
  GPManager::Instance().LoadSnapshot();
  EXPECT_TRUE(ReachesTown());
  EXPECT_EQ(Record().coin, 4321) << "the copy that was played longest";
}

TEST_F(GameServicesTest, ABadCopyCostsNothing) {
  EnterSignedIn();
  SaveCopy();
  std::ofstream(Snapshots() / "Vosk_1.png") << "no picture";
  const fs::path file = Snapshots() / "Vosk_1.snapshot";
  const Json whole = Json::parse(std::ifstream(file));
  const auto holding = [&](const std::string& contents) {
    Json changed = whole;
    changed["contents"] = contents;
    return changed.dump();
  };
  const std::string foreign = Cipher::ToBase64(Cipher::Encrypt(ToJson(Record()), "Another-game-another-key"));
  const auto running = Rules().playerData;
  for (const std::string& text :
       {std::string(), whole.dump().substr(0, 300), std::string("[]"), holding(""), holding(foreign),
        holding(Util::Encrypt("null")), holding(Util::Encrypt("{\"coin"))}) {
    SCOPED_TRACE(text.substr(0, 200));
    std::ofstream(file) << text;
    const std::string before = ToJson(Record());
    RestoreLatest("no_saved_data");
    EXPECT_EQ(Rules().playerData, running);
    EXPECT_EQ(ToJson(Record()), before);
  }
  EXPECT_EQ(BuildingManager::Instance().GetData(Building::Type::HQ)->currentData, Record().buildingDatas.at(1));

  game->Quit();
  Launch();
  GPManager::Instance().LoadSnapshot();
  EXPECT_TRUE(ReachesTown());
  EXPECT_EQ(Record().buildingDatas.at(1)->level, 5) << "from the title the local save takes its place";
}

// A synced folder may hold anything. The sheet lists each copy from what it can read at a glance, and a copy is read
// as a save is: by the same reader, and not at all past the length of the longest save.
TEST_F(GameServicesTest, ACopyTooLargeOrUnreadableIsListedAsSuchAndNeverRestored) {
  EnterSignedIn();
  Record().coin = 4321;
  SaveCopy();
  const Json whole = Json::parse(std::ifstream(Snapshots() / "Vosk_1.snapshot"));
  const auto write = [&](int id, const Json& copy) {
    std::ofstream(Snapshots() / fmt::format("Vosk_{}.snapshot", id)) << copy.dump();
  };
  Json manyKeys = whole;
  manyKeys["description"] = "2030-02-02/10:00";
  for (int key = 0; key < 6000; ++key) manyKeys[fmt::format("key{}", key)] = 0;
  write(2, manyKeys);
  Json tooLong = whole;
  tooLong["description"] = "2030-02-03/10:00";
  tooLong["deviceName"] = std::string(3 << 20, 'x');
  write(3, tooLong);
  // Nor is a cover larger than those that are written ever decoded.
  Picture{1024, 1024, std::vector<unsigned char>(1024 * 1024 * 4)}.Save(Snapshots() / "Vosk_1.png");
  Platform::Get().snapshots->Load([](const ServiceStatus&, const std::vector<SnapshotMetadata>& list) {
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[2].coverImageUri, "");
  });

  Record().coin = 1;
  OpenChooser();
  EXPECT_TRUE(game->Shows("Jan 31, 2030 12:00"));
  EXPECT_TRUE(ShowsText("sheet_snapshot_damaged"));
  EXPECT_TRUE(ShowsText("sheet_snapshot_too_large"));
  EXPECT_FALSE(game->Shows("Feb 2, 2030 10:00"));
  EXPECT_FALSE(game->Shows("Feb 3, 2030 10:00"));
  Tap("Cancel");
  ClosePopups();
  for (const char* row : {"snapshot_0/restore", "snapshot_1/restore"}) {
    OpenChooser();
    Tap(row);
    Tap("AnswerYes");
    EXPECT_TRUE(Says("no_saved_data")) << row;
    ClosePopups();
    EXPECT_EQ(Record().coin, 1);
  }
}

// A copy a day fills the folder. The sheet makes rows only for the copies in view, and reads each as it comes into
// view, yet lists them all, the latest first, and restores the one that was tapped.
TEST_F(GameServicesTest, AThousandCopiesOpenAtOnceAndTheLastIsRestoredAsListed) {
  EnterSignedIn();
  Record().coin = 4321;
  SaveCopy();
  Record().coin = 7;
  SaveCopy();
  for (int id = 3; id <= 1000; ++id) {
    fs::copy_file(Snapshots() / "Vosk_2.snapshot", Snapshots() / fmt::format("Vosk_{}.snapshot", id));
    fs::copy_file(Snapshots() / "Vosk_2.png", Snapshots() / fmt::format("Vosk_{}.png", id));
  }
  Record().coin = 1;
  OpenChooser();
  EXPECT_LT(FindComponents<SheetRow>().Count(), 10);
  const auto shows = [&](const std::string& name) { return std::ranges::count(game->Texts(), name) == 1; };
  EXPECT_TRUE(shows("Vosk_1000"));
  EXPECT_FALSE(shows("Vosk_1"));

  FindComponent<Sheet>()->SetScroll(0);
  game->Frames(1);
  for (const char* name : {"Vosk_4", "Vosk_3", "Vosk_2", "Vosk_1"}) EXPECT_TRUE(shows(name)) << name;
  EXPECT_FALSE(shows("Vosk_1000"));
  std::vector<Driver::Control> restores;
  std::ranges::copy_if(game->Controls(), std::back_inserter(restores),
                       [](const Driver::Control& control) { return control.handler == "ClickItem"; });
  ASSERT_FALSE(restores.empty());
  game->Tap(std::ranges::max(restores, {}, [](const Driver::Control& control) { return control.point.y; }).point);
  Tap("AnswerYes");
  EXPECT_TRUE(Says("success_load_data"));
  EXPECT_EQ(Record().coin, 4321) << "the copy in the last row";
}

// The rows are taken up again as the list scrolls. One that showed a copy's cover, and then shows a copy that has
// none or is damaged, must not go on showing the other copy's picture beside its name.
TEST_F(GameServicesTest, ARowTakenUpAgainShowsNoCoverOfAnotherCopy) {
  EnterSignedIn();
  SaveCopy();
  SaveCopy();
  for (int id = 3; id <= 40; ++id) {
    fs::copy_file(Snapshots() / "Vosk_2.snapshot", Snapshots() / fmt::format("Vosk_{}.snapshot", id));
    fs::copy_file(Snapshots() / "Vosk_2.png", Snapshots() / fmt::format("Vosk_{}.png", id));
  }
  fs::remove(Snapshots() / "Vosk_1.png");
  std::ofstream(Snapshots() / "Vosk_2.snapshot") << "{";
  std::set<const Sprite*> covers;
  for (int id = 2; id <= 40; ++id) {
    covers.insert(Graphics::Get().LoadPicture((Snapshots() / fmt::format("Vosk_{}.png", id)).string()));
  }
  OpenChooser();
  FindComponent<Sheet>()->SetScroll(0);
  game->Frames(1);
  for (const char* name : {"Vosk_1", "Vosk_2"}) {
    const List<Ref<SheetRow>> rows = FindComponents<SheetRow>();
    const auto row =
        std::ranges::find_if(rows, [&](const Ref<SheetRow>& each) { return each->nameText->text == name; });
    ASSERT_NE(row, rows.end()) << name;
    EXPECT_FALSE(covers.contains((*row)->picture->sprite)) << name;
  }
}

// On the screen a cover shows once it is decoded, and no frame waits for it; a picture of the screen, as the driver
// and a copy's own cover take, always shows it, however slow the decoding.
TEST_F(GameServicesTest, APictureOfTheChooserShowsTheCoversAtOnce) {
  EnterSignedIn();
  SaveCopy();
  OpenChooser();
  // Drawn for the first time here: the cover's decoding begins with this picture.
  game->Frames(60);
  const Picture first = game->TakePicture();
  game->Frames(1);
  const Picture later = game->TakePicture();
  EXPECT_TRUE(first.rgba == later.rgba);
  game->Back();
  ClosePopups();
  fs::remove(Snapshots() / "Vosk_1.png");
  OpenChooser();
  game->Frames(60);
  EXPECT_FALSE(game->TakePicture().rgba == later.rgba) << "the cover is drawn";
}

// A cover that another machine or a hand spoilt after the sheet listed it, keeping its time: damaged past its head,
// an image stream that inflates far past the picture, a pipe that no one writes. Each is drawn at once, as nothing,
// and then the row shows its own picture, as for a copy without a cover.
TEST_F(GameServicesTest, ACoverThatIsNoPictureGivesWayToTheRowsOwnAtOnce) {
  EnterSignedIn();
  SaveCopy();
  SaveCopy();
  fs::remove(Snapshots() / "Vosk_1.png");
  const fs::path cover = Snapshots() / "Vosk_2.png";
  const std::string good = [&] {
    std::ifstream file(cover, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }();
  const auto pictureOf = [&](const std::string& name) -> const Sprite* {
    for (const Ref<SheetRow>& row : FindComponents<SheetRow>()) {
      if (row->nameText->text == name) return row->picture->sprite;
    }
    return nullptr;
  };
  std::unique_ptr<PipeInPlace> pipe;
  const std::pair<const char*, std::function<void()>> spoils[] = {
      {"damaged", [&] { std::ofstream(cover, std::ios::binary) << good.substr(0, 40) << std::string(5000, 'x'); }},
      {"endless", [&] { std::ofstream(cover, std::ios::binary) << PngFollowedByZeros(288, 512, 1024); }},
      {"pipe",
       [&] {
         fs::remove(cover);
         pipe = std::make_unique<PipeInPlace>(cover);
       }},
  };
  for (const auto& [kind, spoil] : spoils) {
    SCOPED_TRACE(kind);
    std::ofstream(cover, std::ios::binary) << good;
    OpenChooser();
    const Sprite* const listed = pictureOf("Vosk_2");
    ASSERT_NE(listed, pictureOf("Vosk_1"));
    const auto written = fs::last_write_time(cover);
    spoil();
    fs::last_write_time(cover, written);

    const auto start = std::chrono::steady_clock::now();
    const Json answer = game->Run("shot " + dataFolder.Path() + "/shot.png");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(answer, Json({{"ok", true}}));
    game->Frames(1);
    EXPECT_EQ(pictureOf("Vosk_2"), pictureOf("Vosk_1"));
    if (pipe) EXPECT_FALSE(pipe->WasWaitedOn());
    game->Back();
    ClosePopups();
    pipe.reset();
    fs::remove(cover);
  }
}

// A cover on a mount that has gone away never answers. A picture of the screen waits for it a while, then is drawn
// without it and names it; and quitting waits for nothing.
TEST_F(GameServicesTest, AShotWaitsForACoverOnlySoLongAndQuittingNotAtAll) {
  EnterSignedIn();
  std::promise<void> answers;
  Graphics::Get().readOutsidePicture = [held = answers.get_future().share()](const std::string& file,
                                                                             PictureSize size) {
    held.wait();
    return outside::ReadPicture(file, size);
  };
  SaveCopy();
  OpenChooser();
  const auto start = std::chrono::steady_clock::now();
  const Json answer = game->Run("shot " + dataFolder.Path() + "/shot.png");
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(waited, Graphics::kPictureWait);
  EXPECT_LT(waited, Graphics::kPictureWait + 1);
  EXPECT_EQ(answer, Json({{"ok", true}, {"late", {(Snapshots() / "Vosk_1.png").string()}}}));

  game->Quit();
  const auto quitting = std::chrono::steady_clock::now();
  game.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::milliseconds(500));
  answers.set_value();
}

// Metadata that another machine or a hand may have written out of all range: the played time is shown as the nearest
// that a save could hold, and a description that is no date as far as it fits in its row.
TEST_F(GameServicesTest, ACopysMetadataOutOfRangeIsShownWithinIt) {
  EnterSignedIn();
  SaveCopy();
  const Json whole = Json::parse(std::ifstream(Snapshots() / "Vosk_1.snapshot"));
  constexpr std::int64_t kLongest = 253'402'300'799'000;  // the end of the year 9999
  const std::pair<Json, std::int64_t> cases[] = {
      {1e300, kLongest},
      {std::numeric_limits<std::int64_t>::min(), 0},
      {std::numeric_limits<std::uint64_t>::max(), kLongest},
      {-1.5, 0},
      {1500.7, 1500},
      {8000, 8000},
  };
  for (const auto& [played, listed] : cases) {
    SCOPED_TRACE(played.dump());
    Json copy = whole;
    copy["playedTime"] = played;
    copy["progressValue"] = played;
    std::ofstream(Snapshots() / "Vosk_1.snapshot") << copy.dump();
    Platform::Get().snapshots->Load([&](const ServiceStatus&, const std::vector<SnapshotMetadata>& list) {
      ASSERT_EQ(list.size(), 1);
      EXPECT_EQ(list[0].flaw, SnapshotMetadata::Flaw::NONE);
      EXPECT_EQ(list[0].playedTime, listed);
      EXPECT_GE(list[0].progressValue, 0);
    });
  }
  Json copy = whole;
  copy["playedTime"] = std::numeric_limits<std::int64_t>::min();
  copy["description"] = "2030-01-99/12:00";
  std::ofstream(Snapshots() / "Vosk_1.snapshot") << copy.dump();
  copy["description"] = std::string(100'000, 'x') + "\nmore";
  std::ofstream(Snapshots() / "Vosk_2.snapshot") << copy.dump();
  OpenChooser();
  EXPECT_TRUE(Says("sheet_played", "00:00:00"));
  EXPECT_TRUE(game->Shows("2030-01-99/12:00"));
  EXPECT_EQ(std::ranges::count(game->Texts(), std::string(24, 'x') + "…"), 1);
}

// A pipe where a copy's draft is written would hold the game for ever. Without its draft the copy is not saved, and
// the player is told; without its cover's, the copy is saved without one.
TEST_F(GameServicesTest, APipeAtACopysDraftIsNeverWaitedOn) {
  EnterSignedIn();
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Vosk_1.snapshot.part", "fail_save_data", "Vosk_1.snapshot"},
      {"Vosk_2.png.part", "success_save_data", "Vosk_2.png"},
  };
  for (const auto& [draft, outcome, missing] : cases) {
    SCOPED_TRACE(draft);
    const PipeInPlace pipe(Snapshots() / draft);
    SaveCopy(outcome);
    EXPECT_FALSE(pipe.WasWaitedOn());
    EXPECT_FALSE(fs::exists(Snapshots() / missing));
  }
  SaveCopy();
  EXPECT_TRUE(fs::exists(Snapshots() / "Vosk_3.png"));
}

TEST_F(GameServicesTest, ACopyThatCannotBeWrittenSaysSo) {
  // Unlike a read-only folder, a file in its place stops the superuser too.
  std::ofstream(Snapshots()) << "in the way";
  EnterSignedIn();
  SaveCopy("fail_save_data");
  EXPECT_TRUE(game->CanTap("ClickOption"));
}

TEST_F(GameServicesTest, NoNameLeadsOutOfTheSnapshotFolder) {
  StartEngine();
  fs::create_directories(Snapshots() / "a");
  const auto expectRefusal = [](const ServiceStatus& status, const auto&) { EXPECT_FALSE(status.Ok()); };
  for (const std::string& name : {std::string("../out"), std::string("a/../../out"), dataFolder.Path() + "/out",
                                  std::string(), std::string("out\0", 4)}) {
    SCOPED_TRACE(name);
    Platform::Get().snapshots->Open(name, expectRefusal);
    Platform::Get().snapshots->Commit({.metadata = {.title = name}}, {}, expectRefusal);
  }
  EXPECT_FALSE(fs::exists(dataFolder.Path() + "/out.snapshot"));
}

// Another machine, or a hand, may leave a copy numbered far past the others. The copies saved after it are listed
// first, the latest first, as long as a number is left above it; and no copy is ever written over.
TEST_F(GameServicesTest, ACopyNumberedFarAheadWritesOverNothing) {
  const std::pair<const char*, bool> cases[] = {
      {"Vosk_999999999", true},  {"Vosk_2147483648", true},           {"Vosk_99999999999999999999999", true},
      {"Vosk_2147483647", true}, {"Vosk_9223372036854775807", false},  // no number is left above it
  };
  for (const auto& [far, newFirst] : cases) {
    SCOPED_TRACE(far);
    const TemporaryFolder shared;
    const fs::path file = fs::path(shared.Path()) / (std::string(far) + ".snapshot");
    const auto whole = [](const fs::path& path) { return (std::stringstream() << std::ifstream(path).rdbuf()).str(); };
    options.dataFolder = dataFolder.Path() + "/" + far;
    EnterSignedIn({"snapshotFolder=" + shared.Path()});
    SaveCopy();
    const std::string copy = whole(fs::path(shared.Path()) / "Vosk_1.snapshot");
    std::ofstream(file) << copy;
    for (const int coin : {11, 12}) {
      Record().coin = coin;
      SaveCopy();
    }
    Platform::Get().snapshots->Load([&](const ServiceStatus&, const std::vector<SnapshotMetadata>& list) {
      ASSERT_EQ(list.size(), 4);
      const auto at = [&](const std::string& title) {
        return std::ranges::find(list, title, &SnapshotMetadata::title) - list.begin();
      };
      if (newFirst) EXPECT_EQ(std::set({at(far), at("Vosk_1")}), std::set<std::ptrdiff_t>({2, 3}));
    });
    EXPECT_EQ(whole(file), copy);
    Record().coin = 1;
    if (newFirst) {
      OpenChooser();
      Tap("snapshot_0/restore");
      Tap("AnswerYes");
      EXPECT_TRUE(Says("success_load_data"));
      ClosePopups();
      EXPECT_EQ(Record().coin, 12);
    }
  }
}

// The counter kept in the preferences may hold anything that another version, or a hand, left there. The copies
// saved next are still numbered above it and listed first, the latest first.
TEST_F(GameServicesTest, CopiesCountOnFromAnyKeptCounter) {
  const std::tuple<int, const char*, const char*> cases[] = {
      {-5, "Vosk_1", "Vosk_2"}, {std::numeric_limits<int>::max(), "Vosk_2147483648", "Vosk_2147483649"}};
  for (const auto& [kept, first, second] : cases) {
    SCOPED_TRACE(kept);
    options.dataFolder = dataFolder.Path() + "/" + std::to_string(kept);
    EnterSignedIn({"snapshotFolder=" + options.dataFolder + "/copies"});
    Preferences::Get().SetInt("SNAPSHOT_LAST_ID", kept);
    SaveCopy();
    SaveCopy();
    Platform::Get().snapshots->Load([&](const ServiceStatus&, const std::vector<SnapshotMetadata>& list) {
      ASSERT_EQ(list.size(), 2);
      EXPECT_EQ(list[0].title, second);
      EXPECT_EQ(list[1].title, first);
    });
  }
}

// A copy and its cover are written to drafts, which reach the disk before they take their names. Each draft is opened
// once: opened again by its name, it might be something else by then, such as a pipe that holds the game for ever.
TEST_F(GameServicesTest, EachDraftOfACopyIsOpenedOnce) {
  EnterSignedIn();
  fs::create_directories(Snapshots());
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(inotify_add_watch(watch, Snapshots().c_str(), IN_OPEN | IN_CLOSE), 0);
  SaveCopy();
  // Watched as they close too, for two opens in a row would be told as one.
  std::map<std::string, int> opened;
  alignas(inotify_event) char events[1 << 16];
  for (ssize_t length; (length = read(watch, events, sizeof events)) > 0;) {
    for (const char* at = events; at < events + length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      if (event->len > 0 && event->mask & IN_OPEN) ++opened[event->name];
      at += sizeof(inotify_event) + event->len;
    }
  }
  close(watch);
  EXPECT_EQ(opened["Vosk_1.snapshot.part"], 1);
  EXPECT_EQ(opened["Vosk_1.png.part"], 1);
}

// A synced folder may put a pipe in the place of a copy or its cover at any moment, between the look that lists it and
// the read. Nothing is ever waited on: here the place changes from the one to the other as fast as it can.
TEST_F(GameServicesTest, ACopyOrCoverThatTurnsIntoAPipeIsNeverWaitedOn) {
  using namespace std::chrono_literals;
  EnterSignedIn();
  SaveCopy();
  const fs::path file = Snapshots() / "file", pipe = Snapshots() / "pipe", step = Snapshots() / "step";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
  for (const char* swapped : {"Vosk_1.snapshot", "Vosk_1.png"}) {
    SCOPED_TRACE(swapped);
    const fs::path place = Snapshots() / swapped;
    fs::copy_file(place, file);
    std::atomic<int> reads = 0;
    std::atomic<bool> waited = false;
    {
      const std::jthread swapper([&](const std::stop_token& stop) {
        for (bool toPipe = true; !stop.stop_requested(); toPipe = !toPipe) {
          link((toPipe ? pipe : file).c_str(), step.c_str());
          std::rename(step.c_str(), place.c_str());
        }
      });
      // Lets a read that waits on the pipe go on, as a writer would that closes at once.
      const std::jthread watchdog([&](const std::stop_token& stop) {
        for (int seen = -1; !stop.stop_requested(); seen = reads) {
          std::this_thread::sleep_for(200ms);
          if (reads != seen) continue;
          const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (writer >= 0) waited = true, close(writer);
        }
      });
      for (const auto end = std::chrono::steady_clock::now() + 1s; std::chrono::steady_clock::now() < end; ++reads) {
        Platform::Get().snapshots->Load([](const ServiceStatus&, const std::vector<SnapshotMetadata>&) {});
      }
    }
    // Not a rename alone, which does nothing when both names are links to the one file.
    fs::remove(place);
    fs::rename(file, place);
    EXPECT_FALSE(waited);
  }
}

// The sheet lists a copy without reading its contents, which are most of it. Whatever the contents' value, and
// wherever it stands, the copy is listed as damaged exactly when it was while all of it was read.
TEST_F(GameServicesTest, ACopyIsListedAsDamagedWhateverItsContentsHold) {
  EnterSignedIn();
  SaveCopy();
  const std::string contents = Json::parse(std::ifstream(Snapshots() / "Vosk_1.snapshot"))["contents"];
  const std::string metadata = R"("description":"2030-01-31/12:00","deviceName":"a","playedTime":1,"progressValue":1)";
  const auto with = [&](const std::string& value) { return "{" + metadata + R"(,"contents":)" + value + "}"; };
  const std::pair<std::string, bool> cases[] = {
      {with('"' + contents + '"'), false},
      {"{\"contents\" : \t\"" + contents + "\", " + metadata + "}", false},
      {with(R"("not \u0062ase64 \" at all")"), false},
      {with(R"("\x")"), true},
      {with("\"a\tb\""), true},
      {with("\"\xff\""), true},
      {with('"' + contents), true},
      {with('"' + contents + "\"x"), true},
      {with('"' + contents + "\"\"" + contents + '"'), true},
      {with("5"), true},
      {with(R"(["a"])"), true},
      {with(R"(5,"contents":"a")"), false},
      {with(R"("a","contents":null)"), true},
      {"{" + metadata + R"(,"cont\u0065nts":"a"})", false},
      {"{" + metadata + R"(,"inner":{"contents":"a"}})", true},
      {"{" + metadata + R"(,"contents":"a","inner":{"contents":5}})", false},
      {"[" + with("\"a\"") + "]", true},
  };
  for (const auto& [text, damaged] : cases) {
    SCOPED_TRACE(text.substr(0, 200));
    std::ofstream(Snapshots() / "Vosk_1.snapshot", std::ios::binary) << text;
    Platform::Get().snapshots->Load([&](const ServiceStatus&, const std::vector<SnapshotMetadata>& list) {
      ASSERT_EQ(list.size(), 1);
      EXPECT_EQ(list[0].flaw == SnapshotMetadata::Flaw::DAMAGED, damaged);
      if (!damaged) EXPECT_EQ(list[0].description, "2030-01-31/12:00");
    });
  }
}

TEST_F(GameServicesTest, AchievementsAndScoresRiseToTheTotalsAndNeverFall) {
  EnterSignedIn();
  Record().currentWaves = 7;
  const std::pair<int, std::string> visits[] = {{60, "60"}, {60, "60"}, {140, "140"}, {0, "140"}};
  for (const auto& [kills, shown] : visits) {
    Record().comulativeKills = kills;
    Tap("ClickAchievements");
    EXPECT_TRUE(game->Shows(shown + "/1,000")) << kills;
    EXPECT_TRUE(game->Shows("7/20"));
    Tap("Cancel");
    Tap("ClickLeaderboards");
    EXPECT_EQ(std::ranges::count(game->Texts(), shown), 1) << kills;
    Tap("Cancel");
    ComeBack();
  }
}

TEST_F(GameServicesTest, WhenNothingLoadsScoresAreSentButNoAchievementIsRaised) {
  struct DownAchievements : Achievements {
    void Load(const std::vector<std::string>&, ServiceAnswer<Tally> done) override { done(kDown, {}); }
    void Increment(const std::string& id, std::int64_t, ServiceAnswer<>) override { ADD_FAILURE() << id; }
    void Show(ServiceAnswer<> done) override { done(kDown); }
  };
  struct DownLeaderboards : Leaderboards {
    explicit DownLeaderboards(Tally& sent) : sent(sent) {}
    void LoadScore(const std::string&, ServiceAnswer<std::int64_t> done) override { done(kDown, 999); }
    void Submit(const std::string& id, std::int64_t score, ServiceAnswer<>) override { sent[id] = score; }
    void Show(ServiceAnswer<> done) override { done(kDown); }
    Tally& sent;
  };
  Tally sent;
  adjustPlatform = [&](Platform& platform) {
    platform.achievements = std::make_unique<DownAchievements>();
    platform.leaderboards = std::make_unique<DownLeaderboards>(sent);
  };
  EnterSignedIn();
  Record().comulativeKills = 60;
  Tap("ClickAchievements");
  Tap("ClickLeaderboards");
  EXPECT_EQ(sent, (Tally{{"kills", 60}, {"days", 1}}));
  EXPECT_TRUE(Popups().empty());
}

TEST_F(GameServicesTest, SharingCopiesTheLink) {
  EnterTown({"storeUrl=https://example.com/here"});
  Tap("ClickShare");
  EXPECT_TRUE(Says("sheet_copied"));
  EXPECT_EQ(static_cast<SimulatedDevice&>(*Platform::Get().device).clipboard, "https://example.com/here");
}

TEST_F(GameServicesTest, APauseAnywhereSchedulesWhatItCanAndAResumeClearsIt) {
  const auto idsWhilePaused = [&] {
    game->Pause();
    std::vector<int> ids;
    for (const auto& [id, notification] : Scheduled()) ids.push_back(id);
    game->Resume();
    EXPECT_TRUE(Scheduled().empty());
    game->Wait(1);
    return ids;
  };
  const TimeStamp now = DateTime::FromDate(2030, 1, 31).seconds + 12 * DateTime::kHour;
  Json record = TownAt(5);
  record["hasResources"] = {{"FOOD", 10}, {"IRON", 1'000'000}};
  record["buildingDatas"]["1"] = {{"state", 1}, {"level", 6}, {"startTime", now}, {"finishTime", now + 900}};
  record["buildingDatas"]["5"] = {{"state", 1}, {"level", 6}, {"startTime", now - 9}, {"finishTime", now - 1}};
  for (const char* id : {"2", "3"}) {
    record["buildingDatas"][id] = {{"state", 4}, {"level", 5}, {"workerCount", 1}, {"startTime", now}};
  }
  EnterTownWith(record);
  EXPECT_TRUE(idsWhilePaused().empty()) << "they are off at first";
  Preferences::Get().SetInt(PrefsKey::LOCAL_PUSH, 1);
  EXPECT_EQ(idsWhilePaused(), (std::vector{2, 3})) << "none for the due warehouse or the full mine";

  game->Pause();
  EXPECT_EQ(Scheduled().at(2).seconds, now + 900 - Util::CurrentTime());
  EXPECT_EQ(Scheduled().at(3).text, TextManager::Format("noti_complete_produce", TextManager::Get("food")));
  game->Resume();
  ClosePopups();

  Record().characterDatas.at(102)->currentHp = 1;
  ASSERT_TRUE(Rules().HealCharacter(*CharacterManager::Instance().GetData(102), 0));
  TripPilot(*game).SetOut(1, {101});
  EXPECT_EQ(idsWhilePaused(), (std::vector{1, 2})) << "on a trip";

  Launch();
  EXPECT_TRUE(idsWhilePaused().empty()) << "on the title";
}

}  // namespace
}  // namespace vosk
