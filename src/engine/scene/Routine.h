// Coroutines that wait on the game's clocks. A component starts and owns them (`Component::Start`).
// Pass their parameters by value, and never write one as a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace vosk {

struct RoutineState;

// What a routine can `co_await`, besides another `Routine`, which then runs as a part of it.
struct Wait {
  enum class Kind { GameTime, RealTime, NextFrame, EndOfFrame };
  Kind kind;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}
};

// At least until the next frame; stands still at time scale 0.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
// The end of this frame, or of the next when that has been reached already.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
        return ended.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return !frame; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {
    if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

// Names a started routine. It stays set after the routine has ended, until it is stopped or assigned `{}`.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}

  explicit operator bool() const { return state != nullptr; }
  bool IsRunning() const;
  // Stops the routine, if any, and empties the handle. A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::shared_ptr<RoutineState> state;
};

}  // namespace vosk
