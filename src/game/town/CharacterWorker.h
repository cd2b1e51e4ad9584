// One of the townsfolk. At a building it works and rests in turn; its attack animation is the work motion.
#pragma once

#include "game/units/Character.h"

namespace vosk {

class CharacterWorker : public Character {
 public:
  float workDuration = 0;
  float workDurationRandomRange = 0;
  float restDuration = 0;
  float restDurationRandomRange = 0;
  float workAnimationTerm = 0;  // the pause between two strokes

  void StartWork();
  void StopWork();

 private:
  Routine Work();
  Routine Strike();

  bool isWorking = false;
  RoutineHandle work;
  RoutineHandle workAnimation;
};

}  // namespace vosk
