/*
 * Routes the global operator new through malloc behind one counter, and pairs it with deletes that
 * call free.
 */
#include "support/CountingNew.h"

#include <cstdlib>
#include <new>

namespace {
long long gAllocations = 0;  // tests run on one thread

void* Allocate(std::size_t size) {
  // Counted before malloc runs, so a failed request counts too.
  ++gAllocations;
  // malloc(0) may return null, which would look like exhaustion.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

long long lktest::AllocationCount() { return gAllocations; }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
