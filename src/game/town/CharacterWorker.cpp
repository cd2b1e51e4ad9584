/*
 * Alternates spells of work and rest until it is stopped. Work is the outer loop and runs Strike
 * as a routine of its own, so StopWork has to end both. Movement stays disabled from StartWork
 * until StopWork.
 */
#include "game/town/CharacterWorker.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "game/units/CharacterMove.h"
#include "game/units/CharacterPatrol.h"

namespace vosk {
namespace {

// The spread is lopsided: 10 seconds with a range of 4 gives between 8 and 14.
Wait About(float seconds, float range) { return Seconds(seconds + Random::Range(-0.5f * range, range)); }

}  // namespace

COMPONENT(CharacterWorker, Character) {
  SETTINGS(workDuration, workDurationRandomRange, restDuration, restDurationRandomRange, workAnimationTerm);
}

void CharacterWorker::StartWork() {
  // Ends an earlier run, and has to come first because it enables movement again.
  StopWork();
  if (Patrol()) Patrol()->StopPatrol();
  if (Move()) Move()->SetEnabled(false);
  isWorking = true;
  work = Start(Work());
}

void CharacterWorker::StopWork() {
  isWorking = false;
  work.Stop();
  workAnimation.Stop();
  if (Move()) Move()->SetEnabled(true);
  SetState(State::IDLE);
}

Routine CharacterWorker::Work() {
  while (true) {
    workAnimation = Start(Strike());
    co_await About(workDuration, workDurationRandomRange);
    workAnimation.Stop();
    SetState(State::IDLE);
    co_await About(restDuration, restDurationRandomRange);
  }
}

Routine CharacterWorker::Strike() {
  while (true) {
    SetState(State::ATTACK);
    co_await CompleteAnimation();
    SetState(State::IDLE);
    co_await Seconds(workAnimationTerm);
  }
}

}  // namespace vosk
