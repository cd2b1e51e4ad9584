// Keeps the routines that wait, and resumes them when their time has come.
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Current.h"
#include "engine/scene/Component.h"

namespace vosk {

struct RoutineState {
  Routine routine;
  std::coroutine_handle<> waiting;  // the innermost frame
  const char* place = "";
  bool over = false;
  bool executing = false;

  void Stop();
};

class Scheduler : public Current<Scheduler> {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void CallAfter(Component& owner, float seconds, Action action);
  // For the routine that is executing.
  void Suspend(const Wait& wait, std::coroutine_handle<> frame);

  // Sets apart what may be resumed in this frame from what begins to wait during it.
  void BeginFrame();
  void ResumeDue();
  void ResumeEndOfFrame();

 private:
  using State = std::shared_ptr<RoutineState>;
  struct Timer {
    double due = 0;
    std::uint64_t order = 0;
    State routine;
    Action action;  // in place of a routine

    bool operator>(const Timer& other) const { return due != other.due ? due > other.due : order > other.order; }
  };
  using Timers = std::vector<Timer>;  // a heap, soonest first

  void Resume(const State& state);
  void ResumeAll(std::vector<State>& waiting);
  void AddTimer(Timers& timers, Timer timer);
  void TakeDue(Timers& timers, double now);

  const State* executing = nullptr;
  std::vector<State> nextFrame;
  std::vector<State> thisFrame;
  std::vector<State> endOfFrame;
  std::vector<State> batch;
  Timers gameTimers;
  Timers realTimers;
  std::vector<Timer> dueTimers;
  std::uint64_t timersMade = 0;
};

}  // namespace vosk
