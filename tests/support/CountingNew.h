#pragma once
// Counts the heap allocations of a test executable that links lk_test_alloc_counter, which replaces
// the global operator new (plain and nothrow; the array and aligned forms reach it or are unused).

namespace lktest {

// Allocations made through operator new so far.
long long AllocationCount();

}  // namespace lktest
