// Bread that appears as drops during a wave, and its counter. No scene uses it at present.
#pragma once

#include <string>

#include "game/foundation/Kinds.h"
#include "game/foundation/ObjectPooler.h"

namespace vosk {

class Farmer;
class Text;

class FarmManager : public Component {
 public:
  struct FarmerPosition {
    Vec2 position;
    FaceDirection direction = FaceDirection::NONE;
  };

  Ref<Text> breadLabel;
  std::string breadPath;
  float autoProductBreadInitTime = 2;
  float autoProductBreadDelayMin = 5;
  float autoProductBreadDelayMax = 10;
  Rect autoBreadSpawnRange;

  List<Ref<Farmer>> currentFarmers;
  List<int> farmerIds;

  // Bread drops from now until the wave ends.
  void Init(int initBread);
  int CurrentBread() const { return currentBread; }
  void ChargeBread(int bread);
  bool UseBread(int bread);
  bool IsFarmer(int id) const { return farmerIds.Contains(id); }

 private:
  void OnPhysicsStep() override;

  ObjectPooler<Farmer> farmerPooler{"Prefabs/Battle/Character/"};
  int currentBread = 0;
  bool producing = false;
  float waited = 0;
  float term = 0;
};

// A unit that works, drops its products and rests, for as long as it lives.
class Farmer : public Component {
 public:
  float initWaitTime = 5;
  float waitTimeMin = 0;
  float waitTimeMax = 0;
  float productTime = 0;
  List<std::string> products;

  void Init(const FarmManager::FarmerPosition& place);

 private:
  Routine Produce();
};

}  // namespace vosk
