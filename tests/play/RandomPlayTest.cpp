// Random play from every kind of start. VOSK_INPUTS sets the length of a game, and VOSK_COVERAGE lists what it met.
#include <fmt/format.h>

#include "RoughTest.h"
#include "game/foundation/RecordJson.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/RecordRepair.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "support/RandomPlayer.h"
#include "support/TutorialPlayer.h"

namespace vosk {
namespace {

// A sitting has at most twice as many inputs, so a full one goes home after 250 and again after
// 500.
constexpr int kInputsBetweenVisitsHome = 250;

// A time server that takes its time, and fails every fourth request.
class FickleHttp : public Http {
 public:
  std::unique_ptr<HttpRequest> Get(const std::string&, float) override {
    auto request = std::make_unique<Request>();
    // Between 0 and 39 polls without an answer: the first request waits 7, the sixth 42 % 40 = 2.
    // The failures are requests 2, 6, 10 and so on.
    request->framesLeft = ++requests * 7 % 40;
    request->response.status = requests % 4 == 2 ? 503 : 200;
    const std::time_t now = Platform::Get().clock->LocalNow();
    char date[40];
    // strftime fills the buffer and gives its length before the string is made from both.
    request->response.headers["date"] = {date,
                                         std::strftime(date, sizeof date, "%a, %d %b %Y %T GMT", std::gmtime(&now))};
    return request;
  }

 private:
  struct Request : HttpRequest {
    // With 7 frames left, seven polls give null and the eighth the response. The pointer leads
    // into the request, so it holds only as long as the request lives.
    const HttpResponse* Poll() override { return --framesLeft < 0 ? &response : nullptr; }

    int framesLeft = 0;
    HttpResponse response;
  };

  int requests = 0;
};

struct Start {
  const char* name;
  int townLevel;  // 0: no save
  std::vector<std::string> settings;
};

// GoogleTest finds this by its name and signature, and shows the start's name where it prints the
// parameter.
void PrintTo(const Start& start, std::ostream* stream) { *stream << start.name; }

class RandomPlayTest : public RoughTest, public testing::WithParamInterface<Start> {
 protected:
  // Play must never lead to a record that the next start would have to change.
  static void ExpectSoundRecord() {
    // Written out and read back, so that the repair works on a copy and leaves the running game's
    // record alone.
    const auto repaired = ReadPlayerData(ToJson(Record()));
    ASSERT_TRUE(repaired);
    RepairRecord(*repaired, *Rules().gameData);
    const Json saved = Json::parse(ToJson(Record()));
    for (const Json& change : Json::diff(saved, Json::parse(ToJson(*repaired)))) {
      ADD_FAILURE() << "the next start would " << change << " in place of "
                    << saved.value(Json::json_pointer(change["path"]), Json());
    }
  }

  // Until it has had that many inputs, or has quit. Gives the number.
  int Sitting(int seed, int inputs) {
    RandomPlayer player(*game, seed);
    int done = 0;
    try {
      while (done < inputs && !game->HasQuit() && Log::Errors().empty() && !HasFailure()) {
        player.Act();
        // The last input also leads home, so a sitting of 100 inputs is still checked once.
        if (++done % kInputsBetweenVisitsHome != 0 && done < inputs) continue;
        player.FinishLesson();
        player.GoHome();
        if (!game->HasQuit() && !Rules().TESTMODE) ExpectSoundRecord();
      }
    } catch (const std::exception& failure) {
      Json state = game->State();
      // Left out to keep the failure message short enough to read.
      for (const char* key : {"record", "units"}) state.erase(key);
      ADD_FAILURE() << failure.what() << '\n' << state;
    }
    if (HasFailure() || !Log::Errors().empty()) ADD_FAILURE() << "the last inputs:\n" << player.Journal();
    if (FromEnvironment("VOSK_COVERAGE", 0)) {
      for (const auto& [what, times] : player.Met()) fmt::print(stderr, "met\t{}\t{}\n", times, what);
    }
    // Fewer than asked for if the game quit or something failed.
    return done;
  }
};

TEST_P(RandomPlayTest, NothingBreaksAndTheTownCanBeReached) {
  const Start& start = GetParam();
  adjustPlatform = [](Platform& platform) { platform.http = std::make_unique<FickleHttp>(); };
  ForEachGame([&](int seed) {
    // This launch only puts the record in place. The sittings below launch again, with the
    // settings of the start.
    if (start.townLevel > 0) {
      Launch();
      Store(BusyTown(start.townLevel));
    }
    if (start.name == std::string("MidTutorial")) {
      Launch(start.settings);
      TutorialPlayer pupil(*game);
      pupil.Begin();
      // Spreads the seeds over the lessons: if there were 10, seeds 1, 2 and 3 would stop at 7, 4
      // and 1.
      pupil.PlayUntil({seed * 7 % TutorialManager::Instance().datas.Count(), 1});
    }
    // Some sittings end with a proper quit, and the others as if killed.
    const int inputs = FromEnvironment("VOSK_INPUTS", 500);
    for (int left = inputs; left > 0 && !HasFailure();) {
      Launch(start.settings);
      // With 1200 inputs, the sittings take 500, 500 and 200. As `left` runs from `inputs` down to
      // 1, no two sittings share a seed, even across games.
      left -= Sitting(seed * inputs + left, std::min(left, 2 * kInputsBetweenVisitsHome));
      // A full sitting takes an even number, so the parity of `left` changes only after one cut
      // short. With 500 inputs played in full, even seeds quit and odd ones do not.
      if (left % 2 == seed % 2) game->Quit();
    }
  });
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlayTest,
                         testing::Values(Start{"Nothing", 0, {}}, Start{"Tutorial", 0, {"TUTORIAL=true"}},
                                         Start{"MidTutorial", 0, {"TUTORIAL=true"}}, Start{"MidGame", 6, {}},
                                         Start{"LateGame", 19, {}}, Start{"Online", 10, {"NOCONNECT=false"}},
                                         Start{"TestMode", 0, {"TESTMODE=true"}}));

}  // namespace
}  // namespace vosk
