#pragma once
// Counts heap allocations made through the global operator new in this process. Linking
// AllocCounter.cpp into a binary replaces every form of operator new and delete with counting ones
// that forward to malloc and free.

#include <cstdint>

namespace lkbench {

// Allocations made so far (every operator new form, arrays and aligned ones included).
std::uint64_t AllocationCount();

}  // namespace lkbench
