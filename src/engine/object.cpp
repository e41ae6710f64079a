/*
 * Gives each Object a handle, an index and a generation into one shared slot table, so a reference
 * to a destroyed object can be told from a live one. Construction takes a new slot or, for a copy
 * made under a RemapTable, binds the slot reserved for it. Destruction frees the slot and moves
 * its generation on.
 */
#include "engine/object.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace manja::engine {

namespace {

using handles::detail::Slot;
using handles::detail::table;
using handles::detail::Table;

Handle take_slot() {
  Table& t = table();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  Slot& s = t.slots[index];
  s.taken = true;
  // Taken but unbound until an object is stored; release_unbound() and the copy constructor tell a
  // reservation by this null.
  s.obj = nullptr;
  ++t.live;
  return {index, s.generation};
}

Slot* slot_of(Handle h) {
  Table& t = table();
  if (h.index == 0 || h.index >= t.slots.size()) return nullptr;
  Slot& s = t.slots[h.index];
  if (!s.taken || s.generation != h.generation) return nullptr;
  return &s;
}

void free_slot(Handle h) {
  Slot* s = slot_of(h);
  if (!s) return;
  s->obj = nullptr;
  s->taken = false;
  // Makes old handles stale: after slot 5 is freed at generation 2 it holds 3, so {5, 2} no longer
  // matches. Zero is skipped on wrap-around.
  if (++s->generation == 0) s->generation = 1;
  table().free.push_back(h.index);
  --table().live;
}

Handle bind_new(Object* obj) {
  Handle h = take_slot();
  table().slots[h.index].obj = obj;
  return h;
}

}  // namespace

namespace handles {

size_t live_count() {
  return table().live;
}

Handle reserve() {
  return take_slot();
}

void release_unbound(Handle h) {
  Slot* s = slot_of(h);
  // A bound slot is left alone, since its object's destructor frees it.
  if (s && !s->obj) free_slot(h);
}

void absent_target(const std::type_info& type) {
  int status = 0;
  // The demangled name is allocated with malloc, hence std::free; on failure it is null and the
  // raw name is printed.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::fprintf(stderr,
               "ENGINE: a call through a reference to %s, which is absent (its object is gone, "
               "or it was never set)\n",
               name ? name.get() : type.name());
  std::abort();
}

}  // namespace handles

RemapTable* RemapTable::current = nullptr;

Handle RemapTable::map(Handle h) const {
  if (!h) return h;
  auto it = by_index.find(h.index);
  // A stale handle that happens to share a slot index with a copied object keeps pointing
  // at nothing rather than at the copy.
  if (it == by_index.end() || !handles::resolve(h)) return h;
  return it->second;
}

Object::Object() : handle_(bind_new(this)) {}

Object::Object(const Object& other) : name_(other.name_) {
  if (RemapTable::current) {
    auto it = RemapTable::current->by_index.find(other.handle_.index);
    if (it != RemapTable::current->by_index.end()) {
      Slot* s = slot_of(it->second);
      // A reservation is used once: a second copy of the same source under this table falls
      // through to a fresh handle.
      if (s && !s->obj) {
        s->obj = this;
        handle_ = it->second;
        return;
      }
    }
  }
  handle_ = bind_new(this);
}

Object::~Object() {
  free_slot(handle_);
}

}  // namespace manja::engine
