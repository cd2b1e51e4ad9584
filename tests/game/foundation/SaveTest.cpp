/*
 * Checks that progress survives what can happen to a save: quitting, damaged or foreign content,
 * failed writes and values that make no sense. The tests look at it from three sides: the JSON
 * text alone, the preferences of the running game, and the database file, which Sql and OnDisk
 * open on their own. Sql needs the game to be gone, so tests reset it first; OnDisk works on a
 * copy beside the running game. Several tests hold the game to one rule: unreadable data is put
 * aside unchanged and the player is told.
 */
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Sprite.h"
#include "game/foundation/DataHandler.h"
#include "game/foundation/RecordJson.h"
#include "platform/desktop/SqlitePreferences.h"
#include "support/RecordTest.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;

// Runs statements on a preferences file while no game holds it, and gives the first column of the last row.
std::string Sql(const std::string& file, const std::string& statements) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  std::string answer;
  // Captures nothing, so that it can be passed as a C callback; the answer comes in through the
  // void pointer. Each row writes over the one before, and returning 0 keeps the query going.
  const auto keep = [](void* into, int, char** row, char**) {
    *static_cast<std::string*>(into) = row[0] ? row[0] : "NULL";
    return 0;
  };
  char* failure = nullptr;
  if (sqlite3_exec(database, statements.c_str(), keep, &answer, &failure) != SQLITE_OK) ADD_FAILURE() << failure;
  sqlite3_free(failure);
  sqlite3_close(database);
  return answer;
}

class SaveTest : public RecordTest {
 protected:
  std::string OpenSsl(const std::string& direction, const std::string& input) {
    const std::string in = dataFolder.Path() + "/in", out = dataFolder.Path() + "/out";
    // The temporary stream is closed at the end of the statement, so openssl finds the whole
    // input.
    std::ofstream(in) << input;
    const std::string& key = Content::Get().Setting("encryptionKey").Text();
    // Triple DES without an initialisation vector, as base64 on a single line. The key is passed
    // as hex, two digits for each byte, so an A becomes 41.
    const std::string command =
        fmt::format("openssl enc {} -des-ede3 -a -A -K {:02x} -in {} -out {}", direction, fmt::join(key, ""), in, out);
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream file(out);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  std::string PreferencesFile() const { return dataFolder.Path() + "/preferences.db"; }

  // The record that a start after a kill would find in the file, read beside the running game.
  std::string OnDisk() const {
    const TemporaryFolder copy;
    // Recent commits may still be in the -wal file alone, so it has to be copied along with the
    // database.
    for (const char* ending : {"", "-wal"}) {
      if (std::filesystem::exists(PreferencesFile() + ending)) {
        std::filesystem::copy(PreferencesFile() + ending, copy.Path() + "/preferences.db" + ending);
      }
    }
    const auto record =
        SaveManager::Decode(SqlitePreferences(copy.Path() + "/preferences.db").GetString("PLAYERDATA", ""));
    return record ? ToJson(*record) : "none";
  }
};

// Every key, and every kind of record, as it is written.
const std::string kFullRecord =
    R"({"id":"Zoë \"1\"","coin":5,"adRewardTime":1,"adRewardViewCount":2,"gameStartTime":9007199254740993,)"
    R"("coinRewardAdTime":3,"coinRewardAdCount":4,"coinRewardAdLastDay":null,"buildingAdRewardTime":5,"playTime":6,)"
    R"("tutorial":true,"currentTutorial":7,"dragTutorial":false,"characterDatas":{"102":{"id":102,"level":2,)"
    R"("currentHp":8,"itemATK":1,"itemHP":0,"itemCRI":3,"building":0,"working":2,"deploy":"2_0",)"
    R"("levelItems":[{"ATK":2,"HP":0,"CRI":1}]},"101":{"id":101,"level":0,"currentHp":0,"itemATK":0,"itemHP":0,)"
    R"("itemCRI":0,"building":0,"working":0,"deploy":null,"levelItems":[]}},"obstacleDatas":[{"id":0,"modelId":311,)"
    R"("currentHp":1,"maxHp":80,"deploy":""}],"currentProduceObstalce":311,"currentDeck":{"2_0":{"id":"2_0","row":2,)"
    R"("column":0,"type":1,"deployId":102,"deployGo":null}},"currentWaves":4,"clearWaves":3,)"
    R"("hasSkill":{"AIR_DROP":1,"PIG":0,"GROUND_FLAME":3},"buildingDatas":{"2":{"id":0,"state":4,)"
    R"("workCharacters":[102],"workerCount":1,"startTime":9,"finishTime":10,"amount":0,"level":1,)"
    R"("remainProduct":0.33333334},"1":{"id":0,"state":3,"workCharacters":[],"workerCount":0,"startTime":0,)"
    R"("finishTime":0,"amount":0,"level":1,"remainProduct":0.0}},"hasResources":{"FOOD":0,"WOOD":1,"IRON":2,)"
    R"("MECHANIC_KIT":3,"HP_PACK":4,"REPAIR_KIT":5,"HP_KIT":6},"hasCharacterItems":{"CRI":{"2":1,"1":0}},)"
    R"("bedDatas":[{"id":0,"characterId":0,"startTime":11}],"healWaitCharacters":[101],)"
    R"("comulativeResources":{"IRON":12},"comulativeKills":13,"clearExplores":[1],"clearExploreTimes":{"1":70},)"
    R"("currentExplore":2,"exploreCharacters":[102,101],"remainSellCost":14,"updateDay":"2030_31","shopUpdateDay":"",)"
    R"("currentShopItems":[{"refresh":0,"id":1,"type":2,"skillType":3,"itemType":0,"resourceType":0,"itemLevel":0,)"
    R"("amount":3,"rate":0,"sale":20,"tab":1}],"currentShopRepairItems":[],"currentShopResourceItems":[],)"
    R"("currentShopBuyItems":[1],"currentShopBuyRepairItems":[],"currentShopBuyBoostItems":[],)"
    R"("currentShopBuyResourceItems":[],"shopRefreshCount":1,"shopRefreshCountRepair":2,"shopRefreshCountBoost":0,)"
    R"("shopRefreshCountResource":3,"dailyCheckRewardLastDay":"2030_30","dailyCheckTotalRewardDay":"",)"
    R"("dailyCheckCount":1,"boostingFinishTime":15,"boosingRate":2,"questDatas":{"9":{"id":9,"step":1,)"
    R"("complete":true,"rewarded":false,"alerted":true,"check":false}},"dailyQuestDatas":{},)"
    R"("hasBuildingBooster":{"60":10,"300":5,"3600":1},"buyPackages":["beginner"],"researchObjects":{"tar":1}})";

// Byte for byte, so order counts too: character 102 stays ahead of 101. The gameStartTime of
// 9007199254740993 is 2^53 + 1, which a double cannot hold, so whole numbers must not pass through
// one.
TEST(RecordJson, WritesBackExactlyWhatItRead) { EXPECT_EQ(ToJson(*ReadPlayerData(kFullRecord)), kFullRecord); }

TEST(RecordJson, FillsInANewRecord) {
  // Names match in any case, and of repeated keys the last one counts. The map key 02 is the
  // number 2, so 7 replaces the 1 but keeps its place in front. In hasSkill the 1 stands for
  // AIR_DROP, LASER is dropped, and the missing skills get 3. An explicit FOOD of 0 stays, while
  // the absent WOOD starts at 120.
  const auto record = ReadPlayerData(R"({"COIN":1,"coin":2,"CURRENTwaves":3,"stray":[{}],"playTime":null,
      "hasSkill":{"1":9,"LASER":1},"hasResources":{"FOOD":0},"buildingDatas":{"2":{"state":"PRODUCING"},"x":{}},
      "clearExploreTimes":{"2":1,"1":5,"02":7},"coin":2,"tutorial":false,"tutorial":true})");
  EXPECT_EQ(record->coin, 2);
  EXPECT_TRUE(record->tutorial);
  EXPECT_EQ(record->clearExploreTimes, (OrderedMap<int, int>{{2, 7}, {1, 5}}));
  EXPECT_EQ(record->currentWaves, 3);
  using enum SkillType;
  EXPECT_EQ(record->hasSkill, (OrderedMap<SkillType, int>{{AIR_DROP, 9}, {PIG, 3}, {GROUND_FLAME, 3}}));
  EXPECT_EQ(record->hasResources.at(Resource::Type::FOOD), 0);
  EXPECT_EQ(record->hasResources.at(Resource::Type::WOOD), 120);
  ASSERT_EQ(record->buildingDatas.Count(), 1);
  EXPECT_EQ(record->buildingDatas.at(2)->state, Building::State::PRODUCING);
}

TEST(RecordJson, ReadsThirtyTwoLevelsOfNestingAndNoMore) {
  // The record itself is the first level.
  const auto nested = [](int levels) {
    return R"({"coin":7,"stray":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
  };
  ASSERT_NE(ReadPlayerData(nested(32)), nullptr);
  EXPECT_EQ(ReadPlayerData(nested(32))->coin, 7);
  EXPECT_EQ(ReadPlayerData(nested(33)), nullptr);
}

TEST_F(SaveTest, OpensslReadsAndWritesTheSave) {
  Launch();
  const TimeStamp start = Util::CurrentTime();
  SaveManager::Instance().LoadData();
  const std::string json = OpenSsl("-d", Preferences::Get().GetString("PLAYERDATA", ""));
  EXPECT_TRUE(json.starts_with(R"({"id":null,"coin":1000,)")) << json;
  EXPECT_EQ(Json::parse(json)["gameStartTime"], start);

  Preferences::Get().SetString("PLAYERDATA", OpenSsl("-e", kFullRecord));
  EXPECT_EQ(ToJson(*SaveManager::Instance().LoadData()), kFullRecord);
}

TEST_F(SaveTest, AnyTextSurvivesTheCipher) {
  StartEngine();
  std::string varied;  // with more distinct blocks than the cipher remembers, and each of them twice
  // Zero-padded to eight characters, one cipher block each: 3 and 20003 both give 00000003, so
  // 20,000 different blocks come twice.
  for (int i = 0; i < 40'000; ++i) varied += fmt::format("{:08}", i % 20'000);
  // Seven characters are one short of a block, and the zero bytes must not be taken for padding.
  // The comparison sits inside EXPECT_TRUE so that a failure prints the size and not the text.
  for (const std::string& text : {std::string(), std::string("1234567"), std::string(16, '\0'), varied}) {
    EXPECT_TRUE(Util::Decrypt(Util::Encrypt(text)) == text) << text.size();
  }
}

TEST_F(SaveTest, ProgressAndPlayTimeOutlastAQuit) {
  EnterTown();
  Rules().ChargeCoin(234);
  game->Skip(100);
  ComeBack(5000);
  EXPECT_EQ(Record().coin, 1234);
  // The 100 skipped seconds count, with up to 16 more for the rest of the play, but not the 5000
  // spent away.
  EXPECT_NEAR(Record().playTime, 108, 8);
}

TEST_F(SaveTest, EveryUnreadableSaveIsKeptAsideAndThePlayerTold) {
  Launch();
  const std::string good = Util::Encrypt(kFullRecord);
  std::string flipped = good;
  // Still valid base64, but the changed character belongs to byte 30, so the block of bytes 24 to
  // 31 decrypts to something else.
  flipped[40] = flipped[40] == 'A' ? 'B' : 'A';
  std::string crowded = R"({"currentDeck":{)";
  for (int i = 0; i < 100000; ++i) crowded += fmt::format(R"("{}":{{}},)", i);
  List<std::string> saves{"", "not base64!", good.substr(0, good.size() / 2), flipped,
                          Util::Encrypt(R"({"id":")" + std::string(3 << 20, 'x') + R"("})")};
  // These decrypt well and fail later: as no object, cut off, with the wrong type in a field, a
  // number beyond a double, bytes that are not UTF-8, too many entries, or nesting far too deep.
  for (const std::string& json :
       List<std::string>{"null", "[]", "{", R"({"coin":"many"})", R"({"bedDatas":{}})", R"({"coin":1e999})",
                         "{\"id\":\"\xff\"}", crowded + R"("x":{}}})", R"({"a":)" + std::string(100000, '[')}) {
    saves.push_back(Util::Encrypt(json));
  }

  Preferences& preferences = Preferences::Get();
  for (const std::string& save : saves) {
    preferences.SetString("PLAYERDATA", save);
    EXPECT_EQ(SaveManager::Instance().LoadData()->coin, 1000);
  }
  // The first save goes under the plain key, the second under _2, the third under _3 and so on, so
  // none pushes out an earlier one. EXPECT_TRUE keeps a failure from printing megabytes.
  for (int i = 0; i < saves.Count(); ++i) {
    const std::string key = "PLAYERDATA_UNREADABLE" + (i == 0 ? "" : "_" + std::to_string(i + 1));
    EXPECT_TRUE(preferences.GetString(key, "absent") == saves[i]) << key;
  }
  Tap("ClickTitle");
  EXPECT_TRUE(Says("unreadable_save"));
}

TEST_F(SaveTest, ADamagedFileIsKeptAsideAndThePlayerToldWhere) {
  struct Case {
    const char* damage;
    std::function<void(const std::string&)> make;
    const char* notice;
  };
  const List<Case> cases{
      {"not a database", [](const std::string& file) { std::ofstream(file) << "not a database"; },
       "damaged_preferences"},
      {"a folder", [](const std::string& file) { fs::create_directories(file + "/inside"); }, "damaged_preferences"},
      {"cut short",
       [](const std::string& file) {
         // Closing the last connection moves the WAL into the database, so the cut at 8192 bytes
         // hits a file that holds the whole blob: the header stays, and the greater part of the
         // 50,000 bytes is gone.
         Sql(file,
             "PRAGMA journal_mode=WAL; CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
             "INSERT INTO preferences VALUES('PLAYERDATA', randomblob(50000))");
         fs::resize_file(file, 8192);
       },
       "damaged_preferences"},
  };
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.damage);
    // The game has to let go of the database before its folder is emptied for the next case.
    game.reset();
    for (const auto& entry : fs::directory_iterator(dataFolder.Path())) fs::remove_all(entry.path());
    damaged.make(PreferencesFile());
    Launch();
    Tap("ClickTitle");
    EXPECT_TRUE(Says(damaged.notice, "", ""));
    const std::string aside = PreferencesFile() + ".damaged";
    EXPECT_TRUE(game->Shows(dataFolder.Path() + "/") && game->Shows("preferences.db.damaged"));
    EXPECT_TRUE(fs::exists(aside) && !fs::exists(aside + "-wal"));
    Tap("Close");
    // The start before has moved the file aside, so this one finds nothing wrong and stays silent.
    Launch();
    Tap("ClickTitle");
    EXPECT_FALSE(Says(damaged.notice, "", ""));
  }
}

// Beside the file, it held nothing of the save: the save is read, and the player is told what alone was moved.
TEST_F(SaveTest, WhatIsNoFileBesideTheSaveIsMovedAloneAndNamed) {
  EnterTown();
  Rules().ChargeCoin(1);
  const int coins = Record().coin;
  game->Quit();
  game.reset();
  ASSERT_FALSE(fs::exists(PreferencesFile() + "-wal"));
  // Opening a named pipe to read waits until someone opens it to write, so a start that took it
  // for a file would hang.
  ASSERT_EQ(mkfifo((PreferencesFile() + "-wal").c_str(), 0600), 0);
  Launch();
  Tap("ClickTitle");
  EXPECT_TRUE(Says("odd_beside_preferences", dataFolder.Path() + "/", "preferences.db-wal.odd"));
  EXPECT_FALSE(Says("damaged_preferences", "", ""));
  EXPECT_TRUE(game->Shows("preferences.db-wal.odd"));
  EXPECT_TRUE(fs::is_fifo(PreferencesFile() + "-wal.odd"));
  EXPECT_FALSE(fs::exists(PreferencesFile() + ".damaged"));
  Tap("Close");
  ComeBack(0);
  EXPECT_EQ(Record().coin, coins);
  Log::TakeErrors();
}

// As a new player's first start leaves it when it is killed before its first write: there was nothing to lose.
TEST_F(SaveTest, AnEmptyFileSaysNothing) {
  // Creates a file of zero bytes, which SQLite takes for a new database.
  std::ofstream{PreferencesFile()};
  Launch();
  Tap("ClickTitle");
  game->Wait(3);
  EXPECT_EQ(std::ranges::count(Popups(), "message"), 0);
  ComeBack(0);
  EXPECT_EQ(Record().coin, 1000);
}

// One that has grown past what the reader takes is never written: the next start would refuse it.
TEST_F(SaveTest, ASaveTooLargeToReadIsNeverWritten) {
  EnterTown();
  constexpr std::size_t kLargest = 2 << 20;
  // Changes the record's id as a side effect, and measures the encrypted text, which is what the
  // limit of 2 MiB applies to. Base64 makes four characters of three bytes, so an id of some 1.5
  // million characters already fills it.
  const auto saved = [&](std::size_t length) {
    Record().id = std::string(length, 'x');
    return Util::Encrypt(ToJson(Record())).size();
  };
  // The search halves the gap while an id of length fits can be saved and one of length tooLong
  // cannot, and ends with the two next to each other.
  std::size_t fits = 0, tooLong = kLargest;
  while (tooLong - fits > 1) (saved((fits + tooLong) / 2) <= kLargest ? fits : tooLong) = (fits + tooLong) / 2;
  // Stays 300 clear of the edge, as the id below does on the other side, because other fields can
  // change the length a little as well.
  Record().id = std::string(fits - 300, 'x');
  Rules().ChargeResource(Resource::Type::HP_KIT, 1);
  const std::string lastGood = OnDisk();
  ASSERT_NE(lastGood, "none");

  Record().id = std::string(fits + 300, 'x');
  Rules().ChargeResource(Resource::Type::HP_KIT, 1);
  EXPECT_TRUE(Says("save_failed", TextManager::Get("save_failed_too_large")));
  EXPECT_EQ(OnDisk(), lastGood);
  Tap("Close");
  ComeBack(0);
  EXPECT_EQ(Record().id.size(), fits - 300);
  EXPECT_FALSE(Preferences::Get().HasKey("PLAYERDATA_UNREADABLE"));
  Log::TakeErrors();
}

// The player is told once why, the game plays on, the last good save stays whole, and the first write that works
// again stores all that was held back.
TEST_F(SaveTest, ASaveThatCannotBeWrittenIsToldOnceAndCaughtUpLater) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Going over the file size limit raises SIGXFSZ, which by default ends the process; ignored, the
  // write just fails.
  std::signal(SIGXFSZ, SIG_IGN);
  const auto limitFiles = [&](rlim_t bytes) {
    const rlimit limit{bytes, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  struct Case {
    const char* reason;
    std::function<void()> breakIt, mend;
  };
  // Owns nothing: a shared_ptr made with a deleter calls it even for a null pointer.
  const std::shared_ptr<void> lifted(nullptr, [&](void*) { limitFiles(usual.rlim_cur); });  // however the test ends
  const List<Case> cases{
      {"save_failed_disk", [&] { limitFiles(1); }, [&] { limitFiles(usual.rlim_cur); }},
      {"save_failed_refused", [] { Preferences::Get().SetInt("refuse", 1); },
       [] { Preferences::Get().DeleteKey("refuse"); }},
  };

  sqlite3* database = nullptr;
  sqlite3_open(PreferencesFile().c_str(), &database);
  // The trigger refuses every insert as long as the key refuse is stored. Storing that key still
  // works, since the trigger runs before it is there, and deleting it is no insert, so the case
  // can be mended.
  sqlite3_exec(database,
               "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
               "CREATE TRIGGER refusing BEFORE INSERT ON preferences WHEN EXISTS "
               "(SELECT 1 FROM preferences WHERE key = 'refuse') BEGIN SELECT RAISE(ABORT, 'refused'); END",
               nullptr, nullptr, nullptr);
  sqlite3_close(database);
  EnterTown();
  for (const Case& broken : cases) {
    SCOPED_TRACE(broken.reason);
    const std::string lastGood = OnDisk();
    broken.breakIt();
    Rules().ChargeResource(Resource::Type::HP_KIT, 1);
    EXPECT_TRUE(Says("save_failed", TextManager::Get(broken.reason)));
    EXPECT_TRUE(game->Shows(TextManager::Get(broken.reason)));
    Tap("Close");
    Rules().ChargeResource(Resource::Type::HP_KIT, 1);
    game->Wait(1);
    EXPECT_TRUE(Popups().empty());
    // Mending comes before OnDisk, whose copy is written by this process and would run into the
    // file size limit too.
    broken.mend();
    EXPECT_EQ(OnDisk(), lastGood);

    // One write that works stores the whole record, with the two kits from the failed attempts.
    Rules().ChargeResource(Resource::Type::HP_KIT, 1);
    EXPECT_EQ(OnDisk(), ToJson(Record()));
    game->Wait(1);
    EXPECT_TRUE(Popups().empty());
  }
  for (const std::string& error : Log::TakeErrors()) EXPECT_TRUE(error.starts_with("cannot write")) << error;
}

TEST_F(SaveTest, AnyNonsenseInAnyFieldIsPlayedOn) {
  const Json full = Json::parse(kFullRecord);
  for (const Json& nonsense : {Json(-2147483648), Json(2147483647), Json(1e300), Json(-1), Json(0), Json(77)}) {
    SCOPED_TRACE(nonsense.dump());
    Json record = full;
    // Declared in the loop head because items() only refers to the object, which has to live as
    // long as the loop. Flattening gives each leaf its path: /characterDatas/102/level is
    // overwritten, /characterDatas/102/id is kept.
    for (const Json fields = full.flatten(); const auto& [path, value] : fields.items()) {
      // Ids stay, or there would be nothing left to go wrong.
      const bool isId = path.ends_with("/id") || path.ends_with("Id") || path.ends_with("/state");
      if (value.is_number() && !isId) record[Json::json_pointer(path)] = nonsense;
    }
    EnterTownWith(record);
    game->Wait(2);
    EXPECT_GE(Record().coin, 0);
    for (const auto& [type, holding] : Record().hasResources) EXPECT_GE(holding, 0);
    EXPECT_FALSE(Preferences::Get().HasKey("PLAYERDATA_UNREADABLE"));
  }
}

TEST_F(SaveTest, WhatTheTablesDoNotKnowIsDropped) {
  EnterTownWith(Json::parse(R"({"characterDatas":{"101":{"id":5,"level":2,"currentHp":9,"levelItems":[{}]},"9":{}},
      "buildingDatas":{"1":{"level":99,"state":2},"8":{"level":1}},"obstacleDatas":[{"modelId":1},null],
      "currentDeck":{"x_y":{"type":1,"deployId":101},"1_0":{"type":1,"deployId":9},"2_0":{"type":1,"deployId":101},
                     "3_0":{"type":1,"deployId":101},"4_0":{"type":2}},
      "bedDatas":[{"characterId":9}],"healWaitCharacters":[9],"currentExplore":99,"researchObjects":{"tar":9,"x":1}})"));
  const Json record = game->State()["record"];
  EXPECT_EQ(record["characterDatas"].size(), 4u);
  // The key decides, not the id of 5 inside.
  EXPECT_EQ(record["characterDatas"]["101"]["id"], 101);
  EXPECT_EQ(record["buildingDatas"].size(), 1u);
  // A level of 99 is cut to the highest, 20, just as tar goes from 9 to 5.
  EXPECT_EQ(record["buildingDatas"]["1"]["level"], 20);
  EXPECT_EQ(record["researchObjects"], Json::parse(R"({"tar":5})"));
  EXPECT_TRUE(record["obstacleDatas"].empty() && record["healWaitCharacters"].empty());
  // Only 2_0 keeps its unit. 1_0 names the unknown character 9, 3_0 places 101 a second time, and
  // 4_0 is of type 2 but names nothing to stand there.
  for (const auto& [key, cell] : record["currentDeck"].items()) EXPECT_EQ(cell["type"], key == "2_0" ? 1 : 0) << key;
  EXPECT_EQ(record["currentExplore"], 1);
}

TEST_F(SaveTest, APictureComesBackAsItWasLastWritten) {
  StartEngine();
  EXPECT_FALSE(DataHandler::loadTexture("cover"));
  const std::string file = dataFolder.Path() + "/data/cover.png";
  for (const Picture& picture : {Picture{1, 1, {9, 8, 7, 255}}, Picture{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}}}) {
    DataHandler::saveTexture(picture, "cover");
    // Gives each write its own file time, one and two hours ahead, so that the second cannot look
    // as old as the first. LoadPicture has to show the new size, not that of the picture it loaded
    // before.
    std::filesystem::last_write_time(file,
                                     std::filesystem::file_time_type::clock::now() + std::chrono::hours(picture.width));
    EXPECT_EQ(DataHandler::loadTexture("cover").value().rgba, picture.rgba);
    EXPECT_EQ(Graphics::Get().LoadPicture(file)->size.x, picture.width);
  }
}

TEST_F(SaveTest, TheNoticeOfAnUnreadableSaveDoesNotHoldUpTheTutorial) {
  Launch();
  Preferences::Get().SetString("PLAYERDATA", "rubbish");
  Preferences::Get().SetInt("intro", 1);
  Launch({"TUTORIAL=true"});
  Tap("ClickTitle");
  ASSERT_TRUE(Says("unreadable_save"));
  game->Wait(2);
  const int popups = static_cast<int>(Popups().size());
  Tap("Close");
  // Closing takes away the notice alone; whatever else had opened by then stays.
  EXPECT_EQ(Popups().size(), popups - 1);
  EXPECT_FALSE(Says("unreadable_save"));
}

TEST_F(SaveTest, TheTestRecordFillsOnlyAnEmptyPlace) {
  EnterTown({"TESTMODE=true"});
  EXPECT_EQ(Record().id, "test");
  Record().id = "mine";
  ComeBack(0, {"TESTMODE=true"});
  EXPECT_EQ(Record().id, "mine");

  EXPECT_FALSE(DataHandler::loadData("player1"));
  DataHandler::saveData(Record(), "player1");
  EXPECT_EQ(ToJson(*DataHandler::loadData("player1")), ToJson(Record()));

  ComeBack(0, {"deleteSave=true"});
  EXPECT_TRUE(Record().id.IsNull());
}

TEST_F(SaveTest, ASaveOfAnyKindIsKeptAsideWhole) {
  const std::string file = PreferencesFile();
  for (const char* value : {"12345678901", "0.1", "NULL", "randomblob(18168)", "'not a save'"}) {
    SCOPED_TRACE(value);
    game.reset();
    for (const char* ending : {"", "-wal"}) fs::remove(file + ending);
    Sql(file, fmt::format("CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                          "INSERT INTO preferences VALUES('PLAYERDATA', {});"
                          "CREATE TABLE first AS SELECT value FROM preferences;",
                          value));
    EnterTown();
    EXPECT_EQ(Record().coin, 1000);
    game.reset();
    // IS also holds between two NULLs, where = would not, and typeof tells a number from a text or
    // blob. The column has no type, so SQLite stores each value in the kind it was given.
    EXPECT_EQ(Sql(file,
                  "SELECT count(*) FROM preferences, first WHERE key = 'PLAYERDATA_UNREADABLE' AND "
                  "preferences.value IS first.value AND typeof(preferences.value) = typeof(first.value)"),
              "1");
  }
}

}  // namespace
}  // namespace vosk
