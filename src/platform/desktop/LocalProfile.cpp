/*
 * Keeps a player's sign-in, achievement steps and scores as preferences, and answers through
 * callbacks as an online service would. Steps and scores share one pair of helpers that turn
 * numbers into text and back, with a prefix before the id to keep the two apart. What the player
 * must see goes through the platform's sheets, and fails with a status where there are none.
 */
#include "platform/desktop/LocalProfile.h"

#include <cstdlib>

#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Sheets.h"

namespace vosk {
namespace {

constexpr char kSignedIn[] = "PROFILE_SIGNED_IN";
constexpr char kSteps[] = "PROFILE_STEPS_";
constexpr char kScore[] = "PROFILE_SCORE_";

// As texts, since a preference's number has only 32 bits.
std::int64_t Read(const std::string& key) {
  // A text that does not begin with a number reads as 0, so an id with nothing stored under it
  // needs no case of its own.
  return std::strtoll(Preferences::Get().GetString(key).c_str(), nullptr, 10);
}
void Write(const std::string& key, std::int64_t value) { Preferences::Get().SetString(key, std::to_string(value)); }

std::int64_t Steps(const std::string& id) { return Read(kSteps + id); }
std::int64_t Score(const std::string& id) { return Read(kScore + id); }

ServiceStatus NoSheets() { return {ServiceStatus::kFailed, "there is no window to show it in"}; }

}  // namespace

bool LocalAccount::IsSignedIn() const { return Preferences::Get().GetInt(kSignedIn) == 1; }

void LocalAccount::SignInSilently(const Request&, ServiceAnswer<> done) {
  // Never asks the player: it only tells whether an earlier acceptance is still stored.
  done(IsSignedIn() ? ServiceStatus{} : ServiceStatus{ServiceStatus::kSignInRequired, "the player has not accepted"});
}

void LocalAccount::SignIn(const Request&, ServiceAnswer<> done) {
  if (IsSignedIn()) return done({});
  Sheets* sheets = Platform::Get().sheets;
  if (!sheets) return done(NoSheets());
  // The answer waits for the player's choice, so `done` is copied into the callback. The
  // acceptance is stored before `done` runs, so that a caller who checks IsSignedIn there finds
  // it.
  sheets->AskSignIn([done](bool accepted) {
    if (!accepted) return done({ServiceStatus::kCancelled, "the player has cancelled"});
    Preferences::Get().SetInt(kSignedIn, 1);
    done({});
  });
}

void LocalAccount::SignOut(std::function<void()> done) {
  Preferences::Get().DeleteKey(kSignedIn);
  done();
}

void LocalAchievements::Load(const std::vector<std::string>& ids, ServiceAnswer<Tally> done) {
  Tally steps;
  for (const std::string& id : ids) steps[id] = Steps(id);
  done({}, steps);
}

void LocalAchievements::Increment(const std::string& id, std::int64_t steps, ServiceAnswer<> done) {
  // The steps are added to those already stored: 5 on top of 12 stores 17.
  Write(kSteps + id, Steps(id) + steps);
  done({});
}

void LocalAchievements::Show(ServiceAnswer<> done) {
  Sheets* sheets = Platform::Get().sheets;
  if (!sheets) return done(NoSheets());
  // The sheet is handed the lookup itself and not a tally, so it can ask for the steps of
  // whichever id it shows.
  sheets->ShowAchievements(Steps);
  done({});
}

void LocalLeaderboards::LoadScore(const std::string& id, ServiceAnswer<std::int64_t> done) { done({}, Score(id)); }

void LocalLeaderboards::Submit(const std::string& id, std::int64_t score, ServiceAnswer<> done) {
  // Only a better score replaces the stored one: with 80 stored, submitting 50 writes 80 again.
  Write(kScore + id, std::max(score, Score(id)));
  done({});
}

void LocalLeaderboards::Show(ServiceAnswer<> done) {
  Sheets* sheets = Platform::Get().sheets;
  if (!sheets) return done(NoSheets());
  sheets->ShowLeaderboards(Score);
  done({});
}

}  // namespace vosk
