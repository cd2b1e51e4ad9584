/*
 * Plays whole days as sittings with absences between them, and keeps the tallies that the two
 * reports print. PlayDay alternates Sit with StayAway; Sit runs the chores in a fixed order, with
 * Fight and TendTown taking turns until the time is up, too few survivors are fit, or Fight
 * returns false. What happens in one sitting limits later ones, through the time of the last
 * defeat and the day's failed area.
 */
#include "play/campaign/CampaignPlayer.h"

#include <fmt/format.h>

#include "game/battle/BattleManager.h"
#include "game/battle/DeployManager.h"
#include "game/foundation/Util.h"
#include "play/campaign/Chores.h"
#include "play/campaign/Glance.h"

namespace vosk::campaign {
namespace {

constexpr int kSittingHours[] = {8, 13, 20};
constexpr int kFirstSittingMinutes = 30;
constexpr int kSittingMinutes = 12;
constexpr int kEasyWaves = 5;  // fought with whatever stands on the line
constexpr int kSulkSeconds = 10 * DateTime::kHour;

// Negative once the hour has passed today. Hours above 24 reach into tomorrow: at 20:12, hour 32
// is 11 hours and 48 minutes away.
int SecondsUntil(int hour) { return hour * DateTime::kHour - Rules().GetNetworkTime().SecondOfDay(); }

bool CanFight() {
  const int fit = CharacterManager::Instance().GetBuildAvailableCharacters().Count();
  return Rules().GetZombieWaveData() && fit >= DeployManager::Instance().battleNeedSurvivor;
}

}  // namespace

Progress Progress::Now() { return {LevelOf(Building::Type::HQ), Record().clearExplores.Count(), Record().clearWaves}; }

CampaignPlayer::CampaignPlayer(Driver& game) : hands(game), start(Util::CurrentTime()) {}

void CampaignPlayer::PlayDay() {
  failedNewAreaToday = false;
  Sit(daysPlayed == 0 ? kFirstSittingMinutes : kSittingMinutes);
  for (const int hour : kSittingHours) {
    // Drops the sittings that are past or less than an hour off. If the first one ends at 12:30,
    // those at 8 and 13 are left out and the next is at 20.
    if (SecondsUntil(hour) < DateTime::kHour) continue;
    StayAway(SecondsUntil(hour));
    Sit(kSittingMinutes);
  }
  StayAway(SecondsUntil(24 + kSittingHours[0]));
  ++daysPlayed;
}

void CampaignPlayer::Sit(int minutes) {
  // Limits only the fights, and is looked at only between them: a battle under way and the chores
  // after it may run past the end.
  const TimeStamp end = Util::CurrentTime() + minutes * DateTime::kMinute;
  TakeGifts(hands);
  Shop(hands);
  TendTown();
  while (Util::CurrentTime() < end && CanFight() && Fight()) TendTown();
  HealWounded(hands);
  Explore();
  CraftSpareItems(hands);
  while (Build(hands)) FinishWork(hands);
  TendTown();
  // Comes last, so that the stock it goes by is what the spending above has left.
  StaffProducers(hands);
}

void CampaignPlayer::TendTown() {
  FinishWork(hands);
  while (Research(hands)) FinishWork(hands);
  ClaimQuests(hands);
  Train(hands);
  HealWounded(hands);
}

bool CampaignPlayer::Fight() {
  // After a defeat at 8:10 there is no fight until 18:10, so the sitting at 13 goes without one
  // and that at 20 may try again.
  if (Util::CurrentTime() < lastDefeat + kSulkSeconds) return false;
  SellOldItems(hands);
  GoToLine(hands);
  ArrangeLine(hands);
  // Turning back here counts neither as a try nor as a defeat, so the next sitting can fight
  // without waiting out the sulk.
  if (Record().clearWaves >= kEasyWaves && !IsLineBuilt()) {
    GoToTown(hands);
    return false;
  }
  // Read before the battle, so that the try is booked under the wave that is fought, whatever the
  // result does to the record.
  const int wave = Record().currentWaves;
  ++tries[wave];
  const bool cleared = FightWave(hands);
  if (BattleManager::Instance().battleTime > longestWave) {
    longestWave = BattleManager::Instance().battleTime;
    longestWaveNumber = wave;
  }
  if (!cleared) {
    ++wavesLost;
    lastDefeat = Util::CurrentTime();
    return false;
  }
  clearedAfter[Record().clearWaves] = Util::CurrentTime() - start;
  return true;
}

// A new area is tried once a day; otherwise the last that was cleared is searched again.
void CampaignPlayer::Explore() {
  const int newArea = failedNewAreaToday ? 0 : NewArea();
  // The number of cleared areas serves as the number of the last one: with three cleared and no
  // new one to try, area 3 is searched. Zero means there is nowhere to go.
  const int area = newArea > 0 ? newArea : Record().clearExplores.Count();
  if (area == 0 || !CanSetOut()) return;
  const TripEnd end = MakeTrip(hands, area);
  if (end != TripEnd::NOT_MADE) ++tripsMade;
  if (end == TripEnd::FAILED) ++tripsFailed;
  // A failed search of an old area does not count here, and neither does a trip that was not made.
  // PlayDay lifts the ban the next day.
  if (end == TripEnd::FAILED && newArea > 0) failedNewAreaToday = true;
}

void CampaignPlayer::StayAway(int seconds) {
  hands.game.Pause();
  hands.game.Skip(seconds);
  hands.game.Resume();
  hands.game.Wait(1.5);
}

std::string CampaignPlayer::Report() const {
  using enum Resource::Type;
  std::string levels;
  // The levels appear in the order of Employed, the hardest hitter first, so they need not fall
  // evenly.
  for (const Survivor& one : Employed()) levels += fmt::format(" {}", one->currentData->level);
  const Progress now = Progress::Now();
  return fmt::format(
      "day {:2}: level {:2}, area {:2}, wave {:3} | lost {:2}, trips {:3} ({} failed) | coins {:5}, food {:5}, "
      "wood {:5}, iron {:5} | items {:2} | survivors{}",
      daysPlayed, now.hqLevel, now.areas, now.waves, wavesLost, tripsMade, tripsFailed, Record().coin, Held(FOOD),
      Held(WOOD), Held(IRON), Record().obstacleDatas.Count(), levels);
}

std::string CampaignPlayer::BattleReport(int first, int last) const {
  std::string counts;
  for (int wave = first; wave <= last; ++wave) counts += fmt::format(" {}", tries.ValueOr(wave));
  return fmt::format("tries at waves {} to {}:{}; the longest battle {} s, at wave {}", first, last, counts,
                     longestWave, longestWaveNumber);
}

}  // namespace vosk::campaign
