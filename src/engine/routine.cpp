/*
 * Runs coroutines and delayed operation calls for scripts. start() takes over a routine's frame
 * and runs it up to its first wait; from then on the two tick methods resume it when that wait is
 * over. A wait travels through the promise: the awaiter writes it there and resume() copies it
 * into the entry. Entries and invokes are only marked dead when they end, and compact() removes
 * them once no routine is running, so the indices in use further up the stack stay valid.
 */
#include "engine/routine.h"

#include <algorithm>
#include <exception>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/script.h"
#include "engine/time.h"

namespace manja::engine {

namespace {
// Float frame times summed in double drift by far less than this; without it a 0.5 s wait
// at 1/60 s frames could slip a frame on rounding alone.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    // Emptying the source leaves one owner, so the frame is destroyed once.
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    try {
      // Rethrowing is how the handlers below learn the exception's type. The outer try is needed
      // because an exception leaving a noexcept function would end the program.
      throw;
    } catch (const std::exception& e) {
      debug_log_error(std::string("ROUTINE: routine threw: ") + e.what());
    } catch (...) {
      debug_log_error("ROUTINE: routine threw an unknown exception");
    }
  } catch (...) {
    // Logging itself failed; the routine still ends.
  }
}

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
  // Read by resume() as soon as the coroutine has handed control back to it.
  h.promise().wait = kind;
  h.promise().amount = amount;
}

RoutineScheduler::~RoutineScheduler() {
  clear();
}

void RoutineScheduler::start(Script& owner, Routine r) {
  // The frame no longer belongs to r, so each early return below has to destroy it.
  Routine::Handle h = r.release();
  if (!h) return;
  GameObject* go = owner.game_object();
  if (!go || go->is_destroying() || owner.is_destroying()) {
    h.destroy();
    return;
  }
  if (!go->active_in_hierarchy()) {
    debug_log_error("ROUTINE: cannot start a routine of " + std::string(owner.type_name()) +
                    " on inactive object '" + go->name() + "'");
    h.destroy();
    return;
  }
  h.promise().id = next_id_++;
  Entry e;
  e.h = h;
  e.script = owner.handle();
  e.object = go->handle();
  entries_.push_back(e);
  // The first stretch runs right here, before start() returns.
  resume(entries_.size() - 1);
}

void RoutineScheduler::resume(size_t i) {
  Routine::Handle h = entries_[i].h;
  // Tells end() not to destroy a frame that is still executing, as when a routine stops its own
  // script's routines.
  entries_[i].running = true;
  // A routine suspending on anything but our waits is treated as waiting a frame.
  h.promise().wait = WaitKind::NextFrame;
  h.promise().amount = 0;
  // Holds off compact(), which would shift the entry that index i stands for.
  ++depth_;
  {
    lifecycle::DepthGuard guard;
    h.resume();
  }
  --depth_;
  Entry& e = entries_[i];  // the routine may have started others: re-read
  e.running = false;
  // Dead here means it was stopped while it ran; end() left the frame for this spot to free.
  if (e.dead || h.done()) {
    h.destroy();
    e.h = {};
    e.dead = true;
    return;
  }
  const Time& t = time();
  e.kind = h.promise().wait;
  float amount = std::max(0.0f, h.promise().amount);
  e.frame = t.frame_count;
  e.in_eof = in_eof_;
  // A 0.5 s wait begun at time 2.0 gets target 2.5. Waits for a frame need no target; the frame
  // stamp is enough.
  if (e.kind == WaitKind::Seconds) e.target = t.time + amount;
  if (e.kind == WaitKind::RealtimeSeconds) e.target = t.unscaled_time + amount;
}

void RoutineScheduler::end(Entry& e) {
  if (e.dead) return;
  e.dead = true;
  // A running routine is freed by resume() once it suspends.
  if (!e.running && e.h) {
    e.h.destroy();
    e.h = {};
  }
}

void RoutineScheduler::stop_for_script(engine::Handle script) {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].script == script) end(entries_[i]);
}

void RoutineScheduler::stop_for_object(engine::Handle object) {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].object == object) end(entries_[i]);
}

void RoutineScheduler::invoke(Script& owner, std::string_view op, float delay) {
  // The name is checked now, so a wrong one is reported at the call that made it and not after the
  // delay.
  if (!owner.ops().find(op)) {
    debug_log_error("SCRIPT: invoke of unknown operation '" + std::string(op) + "' on " +
                    std::string(owner.type_name()));
    return;
  }
  const Time& t = time();
  Pending p;
  p.script = owner.handle();
  p.op = std::string(op);
  p.target = t.time + std::max(0.0f, delay);
  p.frame = t.frame_count;
  invokes_.push_back(std::move(p));
}

void RoutineScheduler::cancel_invokes(engine::Handle script) {
  for (auto& p : invokes_)
    if (p.script == script) p.dead = true;
}

void RoutineScheduler::tick_timed() {
  const Time& t = time();
  // n is fixed up front: routines started during the pass have already had their first stretch and
  // are not looked at again.
  for (size_t i = 0, n = entries_.size(); i < n; ++i) {
    const Entry& e = entries_[i];
    // The frame test makes every wait last until a later frame, even one of 0 seconds.
    if (e.dead || e.running || e.kind == WaitKind::EndOfFrame || e.frame >= t.frame_count) continue;
    bool due = e.kind == WaitKind::NextFrame ||
               (e.kind == WaitKind::Seconds && t.time >= e.target - kTimeEpsilon) ||
               (e.kind == WaitKind::RealtimeSeconds && t.unscaled_time >= e.target - kTimeEpsilon);
    if (due) resume(i);
  }
  for (size_t i = 0, n = invokes_.size(); i < n; ++i) {
    Pending& p = invokes_[i];
    if (p.dead || p.frame >= t.frame_count || t.time < p.target - kTimeEpsilon) continue;
    // Marked before the call, so the entry is spent even if the operation fails or its script is
    // gone.
    p.dead = true;
    engine::Handle target = p.script;
    std::string op = std::move(p.op);  // the op may invoke again and grow invokes_
    auto* s = object_cast<Script>(handles::resolve(target));
    GameObject* go = s ? s->game_object() : nullptr;
    // Whether the object is active is not checked here, unlike in start().
    if (!s || s->is_destroying() || !go || go->is_destroying()) continue;
    if (!s->call(op))
      debug_log_error("SCRIPT: invoked operation '" + op + "' on " + std::string(s->type_name()) +
                      " failed");
  }
  compact();
}

void RoutineScheduler::tick_end_of_frame() {
  const uint64_t frame = time().frame_count;
  // resume() copies this flag into the entry, which tells waits begun in this pass from those
  // begun earlier in the same frame.
  in_eof_ = true;
  for (size_t i = 0, n = entries_.size(); i < n; ++i) {
    const Entry& e = entries_[i];
    if (e.dead || e.running || e.kind != WaitKind::EndOfFrame) continue;
    if (e.frame == frame && e.in_eof) continue;  // asked during this pass: next frame's
    resume(i);
  }
  in_eof_ = false;
  compact();
}

void RoutineScheduler::compact() {
  // Dead entries then stay until a tick ends with no routine on the stack.
  if (depth_ > 0) return;
  std::erase_if(entries_, [](const Entry& e) { return e.dead; });
  std::erase_if(invokes_, [](const Pending& p) { return p.dead; });
}

void RoutineScheduler::clear() {
  for (auto& e : entries_) end(e);
  entries_.clear();
  invokes_.clear();
}

size_t RoutineScheduler::routine_count() const {
  // Dead entries may still await compact(), so the list's size would count too many.
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

size_t RoutineScheduler::invoke_count() const {
  return static_cast<size_t>(
      std::count_if(invokes_.begin(), invokes_.end(), [](const Pending& p) { return !p.dead; }));
}

}  // namespace manja::engine
