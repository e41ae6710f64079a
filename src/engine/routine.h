#pragma once
// Timed routines are C++20 coroutines owned by a script's object. Starting one runs it at
// once up to its first wait. Waits resume on the main thread, in the first frame whose game
// time has reached their target. Deactivating or destroying the owning object ends its
// routines (their frames are destroyed while suspended); disabling only the script does not.
//
//   Routine Loss_Sequence() { co_await seconds(2); ...; co_await next_frame(); }
//   start_routine(Loss_Sequence());
#include <coroutine>
#include <cstdint>

namespace manja::engine {

class Routine {
 public:
  struct promise_type {
    uint64_t id = 0;  // set by the scheduler when the routine is started
    Routine get_return_object() {
      return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;  // logs and ends the routine; never crosses scripts
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  Handle release() {
    auto h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_;
};

// What a routine waits for. The scheduler reads it from the awaiter when the routine suspends.
enum class WaitKind { Seconds, RealtimeSeconds, NextFrame, EndOfFrame };

struct WaitAwaiter {
  WaitKind kind;
  float amount;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Scaled game time, counted from the current frame: always at least until the next frame.
inline WaitAwaiter seconds(float t) { return {WaitKind::Seconds, t}; }
// Unscaled (real) time; unaffected by a time scale of 0.
inline WaitAwaiter realtime_seconds(float t) { return {WaitKind::RealtimeSeconds, t}; }
inline WaitAwaiter next_frame() { return {WaitKind::NextFrame, 0}; }
inline WaitAwaiter end_of_frame() { return {WaitKind::EndOfFrame, 0}; }

}  // namespace manja::engine
