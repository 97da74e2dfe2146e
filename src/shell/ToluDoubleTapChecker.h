#pragma once
// Tells a double tap from two single ones by the wall-clock gap between taps. After a double tap the
// list is empty again, so a third quick tap starts a new pair.

#include <vector>

namespace tolu {

class ToluDoubleTapChecker {
 public:
  // msFromLast: the largest gap, in milliseconds, that still counts as a double tap (exclusive).
  explicit ToluDoubleTapChecker(double msFromLast) : _msFromLast(msFromLast) {}

  // With a tap stored: forgets it and returns whether this one came less than msFromLast after it
  // (this tap is not stored). Otherwise stores this tap and returns false.
  bool Tap();
  // Forgets the stored tap.
  void Clear() { _taps.clear(); }

 private:
  std::vector<double> _taps;  // tap times, milliseconds of the wall clock
  double _msFromLast = 0.0;
};

}  // namespace tolu
