// Directs a trip, from the truck's arrival to the result. It exists only in the trip's scene, whose pools it holds.
#pragma once

#include "game/battle/Battlefield.h"
#include "game/foundation/Singleton.h"

namespace vosk {

class Character;

class ExploreManager : public Singleton<ExploreManager>, public Battlefield {
 public:
  static constexpr char LEADER[] = "LEADER";  // the name by which triggers know the leader
  static constexpr float lightInitDuration = 0.5f;

  float showDistance = 5;  // zombies farther from the camera neither see nor attack

  // The crew in order, then the leader.
  List<Ref<Character>> GetCharacters() const;
  // Counts a kit; the healing is the caller's.
  void HealCharacter(Character& character);
  // Writes the party's hit points back to the roster.
  void UpdateCurrentCharacters();
};

}  // namespace vosk
