// A steady player, by whom the tables are tuned. Three times a day they sit down for a quarter of an hour or so: they
// take their gifts, shop, train, build, fight until they lose, make a trip, and leave the workers at work. They watch
// no videos and use no boosters, so a keener player is somewhat faster.
#pragma once

#include <string>

#include "game/foundation/Records.h"
#include "play/campaign/Hands.h"

namespace vosk::campaign {

struct Progress {
  int hqLevel = 0;
  int areas = 0;
  int waves = 0;

  static Progress Now();
  bool operator==(const Progress&) const = default;
};

class CampaignPlayer {
 public:
  // The game must be in the town, past the tutorial.
  explicit CampaignPlayer(Driver& game);

  // The day's remaining sittings, and the night after them.
  void PlayDay();
  void Sit(int minutes);
  // The line of progress that ends a day.
  std::string Report() const;
  // How many tries each wave from `first` to `last` took, and the longest battle.
  std::string BattleReport(int first, int last) const;

  int daysPlayed = 0;
  int wavesLost = 0;
  int tripsMade = 0;
  int tripsFailed = 0;
  // For each wave, the seconds from the player's start until it was cleared.
  OrderedMap<int, TimeStamp> clearedAfter;
  // For each wave, how many times it was fought.
  OrderedMap<int, int> tries;
  // The longest battle, in seconds of game time, and its wave.
  int longestWave = 0;
  int longestWaveNumber = 0;

 private:
  void TendTown();
  bool Fight();
  void Explore();
  void StayAway(int seconds);

  Hands hands;
  TimeStamp start;
  TimeStamp lastDefeat = 0;
  bool failedNewAreaToday = false;
};

}  // namespace vosk::campaign
