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
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace manja::engine {

class Script;

// What a routine waits for. The scheduler reads it from the promise when the routine suspends.
enum class WaitKind { Seconds, RealtimeSeconds, NextFrame, EndOfFrame };

class Routine {
 public:
  struct promise_type {
    uint64_t id = 0;  // set by the scheduler when the routine is started
    WaitKind wait = WaitKind::NextFrame;
    float amount = 0;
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

struct WaitAwaiter {
  WaitKind kind;
  float amount;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Scaled game time, counted from the current frame: always at least until the next frame.
inline WaitAwaiter seconds(float t) {
  return {WaitKind::Seconds, t};
}
// Unscaled (real) time; unaffected by a time scale of 0.
inline WaitAwaiter realtime_seconds(float t) {
  return {WaitKind::RealtimeSeconds, t};
}
inline WaitAwaiter next_frame() {
  return {WaitKind::NextFrame, 0};
}
inline WaitAwaiter end_of_frame() {
  return {WaitKind::EndOfFrame, 0};
}

// Owned by the World. Routines and delayed operations are keyed by their script and its
// object; ending them while one is running (it destroyed its own object) defers freeing its
// frame until it next suspends.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  void start(Script& owner, Routine r);
  void stop_for_script(engine::Handle script);
  void stop_for_object(engine::Handle object);
  void invoke(Script& owner, std::string_view op, float delay);
  void cancel_invokes(engine::Handle script);
  // Frame loop: waits on time or the next frame, then delayed operations.
  void tick_timed();
  void tick_end_of_frame();
  void clear();
  size_t routine_count() const;
  size_t invoke_count() const;

 private:
  struct Entry {
    Routine::Handle h;
    engine::Handle script;
    engine::Handle object;
    WaitKind kind = WaitKind::NextFrame;
    double target = 0;
    uint64_t frame = 0;   // frame in which the wait began
    bool in_eof = false;  // wait began during the end-of-frame pass
    bool running = false;
    bool dead = false;
  };
  struct Pending {
    engine::Handle script;
    std::string op;
    double target = 0;
    uint64_t frame = 0;
    bool dead = false;
  };
  void resume(size_t i);
  void end(Entry& e);
  void compact();
  std::vector<Entry> entries_;
  std::vector<Pending> invokes_;
  uint64_t next_id_ = 1;
  int depth_ = 0;
  bool in_eof_ = false;
};

}  // namespace manja::engine
