#pragma once
// Counts the heap allocations of this test executable: CountingNew.cpp replaces the global operator
// new (plain and nothrow; the array and aligned forms reach it or are unused here).

namespace nuvo::testing {

// Allocations made through operator new so far.
long long AllocationCount();

}  // namespace nuvo::testing
