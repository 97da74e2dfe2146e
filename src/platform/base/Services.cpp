#include "platform/base/Services.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// The current services: the newest alive, or null for the process's own.
std::atomic<Services*> gCurrent{nullptr};

}  // namespace

Services::Services() : _previous(gCurrent.load()) { gCurrent.store(this); }

Services::~Services() {
  if (gCurrent.load() == this) gCurrent.store(_previous);
  for (auto it = _made.rbegin(); it != _made.rend(); ++it) it->destroy(it->state);
}

Services& Services::Current() {
  if (Services* current = gCurrent.load(std::memory_order_acquire)) return *current;
  // The process's own, for code that runs with no Services built (most unit tests). Never
  // destroyed: services may still be reached while other statics are torn down at exit.
  static Services* const process = new Services(ProcessOwn{});
  return *process;
}

std::size_t Services::NextSlot() {
  static std::atomic<std::size_t> next{0};
  const std::size_t slot = next.fetch_add(1);
  if (slot >= kMaxSlots) {
    std::fprintf(stderr, "platform::Services: more than %zu service types hold state\n", kMaxSlots);
    std::abort();
  }
  return slot;
}

void* Services::Make(std::size_t slot, Maker make) {
  const std::lock_guard<std::mutex> lock(_making);
  if (void* held = _slots[slot].load(std::memory_order_acquire)) return held;
  const Holder holder = make();
  _made.push_back(holder);
  _slots[slot].store(holder.state, std::memory_order_release);
  return holder.state;
}

}  // namespace platform
