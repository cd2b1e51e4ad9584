/*
 * Brings the services' totals up to the game's record when the player opens their screens. Each
 * total is read from the service first: an achievement is then raised by the difference, while a
 * leaderboard is sent the whole score if its own is lower. The screens are asked for straight
 * after the reads, without waiting for their answers. Failures are only written to the debug log.
 */
#include "game/foundation/TextManager.h"
#include "game/rules/GameManager.h"
#include "game/services/GPManager.h"
#include "platform/Platform.h"
#include "platform/Sharing.h"

namespace vosk {
namespace {

using AchievementType = GPManager::AchievementsData::Type;

// An achievement without a type counts as 0, so RaiseAchievements finds no steps missing for it.
int Statistic(AchievementType type) {
  const GameManager& game = GameManager::Instance();
  switch (type) {
    case AchievementType::KILL_ZOMBIE: return game.GetPlayerData().comulativeKills;
    case AchievementType::STAGE_CLEAR: return game.GetPlayerData().currentWaves;
    case AchievementType::COLLECT_CHARACTER: return game.GetHasCharacterCount();
    case AchievementType::NONE: break;
  }
  return 0;
}

ServiceAnswer<> DebugResult(std::string line) {
  return [line](const ServiceStatus& status) {
    Util::Debug(line, status.Ok());
    if (!status.Ok()) Util::Debug(status.message);
  };
}

ServiceAnswer<> DebugFailure(std::string line) {
  return [line](const ServiceStatus& status) {
    if (!status.Ok()) Util::Debug(line, status.message);
  };
}

// The answer may come after this function has returned, so the lambda copies the id, score and
// label. A stored 120 against a score of 150 submits 150, and a stored 150 submits nothing. A
// failed read submits as well: a score is a whole total, so sending it again adds nothing up.
void RaiseScore(const std::string& id, std::int64_t score, const std::string& label) {
  Platform::Get().leaderboards->LoadScore(id, [=](const ServiceStatus& status, std::int64_t stored) {
    if (status.Ok() && stored >= score) return;
    Platform::Get().leaderboards->Submit(id, score, DebugResult("SubmitScoreImmediate   " + label + "   "));
  });
}

}  // namespace

void GPManager::ShowAchievements() {
  if (!RequireSignIn()) return;
  const PlayerData& record = GameManager::Instance().GetPlayerData();
  Util::Debug("ShowAchievements");
  Util::Debug("playerData.killedZombie = ", record.comulativeKills,
              "//playerData.currentWaves = ", record.currentWaves);

  std::vector<std::string> ids;
  for (const AchievementsData& entry : achievementsDatas) ids.push_back(entry.id);
  Achievements& achievements = *Platform::Get().achievements;
  achievements.Load(ids, Bind(this, &GPManager::RaiseAchievements));
  achievements.Show(DebugFailure("Failed to Get Achievements Intent "));
}

void GPManager::RaiseAchievements(const ServiceStatus& status, const Tally& steps) {
  Util::Debug("client.Load   ", status.Ok());
  // Increments add up, so none can be sent without knowing what is there.
  if (!status.Ok()) return;
  for (const auto& [id, current] : steps) {
    Util::Debug("achievement = ", id);
    int index = 0;
    const auto entry = std::ranges::find_if(achievementsDatas, [&, &wanted = id](const AchievementsData& known) {
      Util::Debug(index++, "//", known.id, "//", known.id == wanted, "//", known.type);
      return known.id == wanted;
    });
    // An id that achievementsDatas does not list has no statistic to compare with.
    if (entry == achievementsDatas.end()) continue;
    Util::Debug(entry->type, "//", current);
    // With 37 kills in the record and 30 steps at the service, 7 are sent. When the service is
    // level or ahead, as after the loading of an older save, nothing is sent and its count stays.
    if (const std::int64_t missing = Statistic(entry->type) - current; missing > 0) {
      Platform::Get().achievements->Increment(id, missing, DebugResult("IncrementImmediate   " + id + "//"));
    }
  }
}

void GPManager::ShowLeaderboards() {
  if (!RequireSignIn()) return;
  const PlayerData& record = GameManager::Instance().GetPlayerData();
  RaiseScore(killLeaderboardId, record.comulativeKills, "Kill");
  RaiseScore(stageLeaderboardId, record.currentWaves, "Stage");
  Platform::Get().leaderboards->Show(DebugFailure("Failed to Get leaderboards Intent "));
}

void GPManager::NativeSharing() {
  Platform::Get().sharing->Share(TextManager::Get("title"), GameManager::Instance().PlayStoreURL);
}

}  // namespace vosk
