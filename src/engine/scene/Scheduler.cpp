/*
 * Runs each routine up to its next wait and files it by what it waits for: a list for frame waits,
 * a heap for each clock. A `co_await` on a `Wait` reaches `Suspend`, which learns from `executing`
 * whose wait it is. `BeginFrame` gathers what is due, `ResumeDue` and `ResumeEndOfFrame` run it,
 * and `Resume` deals with the end of a routine.
 */
#include "engine/scene/Scheduler.h"

namespace vosk {
namespace {

// Sixty frames of 1/60 s must make a second, however the floats add up.
constexpr double kSlack = 1e-5;

}  // namespace

void RoutineState::Stop() {
  over = true;
  // A coroutine must not be destroyed while it runs; `Resume` calls `Stop` again once control is
  // back.
  if (!executing) routine = {};
}

bool RoutineHandle::IsRunning() const { return state && !state->over; }

void RoutineHandle::Stop() {
  if (const auto stopped = std::exchange(state, nullptr)) stopped->Stop();
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const { Scheduler::Get().Suspend(*this, waiting); }

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  if (!owner.IsActive() || !routine.frame) return {};
  const auto state = std::make_shared<RoutineState>();
  state->waiting = routine.frame;
  state->routine = std::move(routine);
  state->place = typeid(owner).name();
  std::erase_if(owner.routines, [](const State& old) { return old->over; });
  owner.routines.push_back(state);
  Resume(state);
  return state->over ? RoutineHandle() : RoutineHandle(state);
}

void Scheduler::CallAfter(Component& owner, float seconds, Action action) {
  // The call is dropped if the owner's `delayedCallRound` has changed since.
  auto call = [&owner, round = owner.delayedCallRound, action = std::move(action)] {
    if (owner.delayedCallRound == round) Guarded(typeid(owner).name(), action);
  };
  AddTimer(gameTimers, {.due = Time::Now() + std::max(0.f, seconds), .action = Bind(&owner, std::move(call))});
}

void Scheduler::Suspend(const Wait& wait, std::coroutine_handle<> frame) {
  const State& state = *executing;
  state->waiting = frame;
  // A stopped routine is not queued, as `Resume` is about to free it.
  if (state->over) return;
  const float seconds = std::max(0.f, wait.seconds);
  switch (wait.kind) {
    case Wait::Kind::GameTime: AddTimer(gameTimers, {.due = Time::Now() + seconds, .routine = state}); break;
    case Wait::Kind::RealTime: AddTimer(realTimers, {.due = Time::Unscaled() + seconds, .routine = state}); break;
    case Wait::Kind::NextFrame: nextFrame.push_back(state); break;
    case Wait::Kind::EndOfFrame: endOfFrame.push_back(state); break;
  }
}

void Scheduler::BeginFrame() {
  thisFrame.swap(nextFrame);
  if (Time::Delta() > 0) TakeDue(gameTimers, Time::Now());
  TakeDue(realTimers, Time::Unscaled());
}

void Scheduler::ResumeDue() {
  ResumeAll(thisFrame);
  for (const Timer& timer : dueTimers) timer.routine ? Resume(timer.routine) : timer.action();
  dueTimers.clear();
}

void Scheduler::ResumeEndOfFrame() { ResumeAll(endOfFrame); }

void Scheduler::ResumeAll(std::vector<State>& waiting) {
  // Routines that wait again while the batch runs land in the emptied list, not in this pass.
  batch.swap(waiting);
  for (const State& state : batch) Resume(state);
  batch.clear();
}

void Scheduler::Resume(const State& state) {
  if (state->over) return;
  // A routine can start another while it runs, so the outer one is put back afterwards.
  const State* outer = std::exchange(executing, &state);
  state->executing = true;
  state->waiting.resume();
  state->executing = false;
  executing = outer;

  const bool ended = state->routine.frame.done();
  // Rethrows what escaped the outermost coroutine, inside `Guarded`.
  if (ended) Guarded(state->place, [&] { state->routine.await_resume(); });
  if (ended || state->over) state->Stop();
}

void Scheduler::AddTimer(Timers& timers, Timer timer) {
  // Timers due at the same time run in the order they were made.
  timer.order = timersMade++;
  timers.push_back(std::move(timer));
  std::push_heap(timers.begin(), timers.end(), std::greater());
}

void Scheduler::TakeDue(Timers& timers, double now) {
  while (!timers.empty() && timers.front().due <= now + kSlack) {
    std::pop_heap(timers.begin(), timers.end(), std::greater());
    dueTimers.push_back(std::move(timers.back()));
    timers.pop_back();
  }
}

}  // namespace vosk
