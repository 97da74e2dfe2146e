/*
 * Pairs taps by their gap in milliseconds; a completed pair is forgotten, so a third quick tap
 * starts a new one.
 */
#include "shell/ToluDoubleTapChecker.h"

#include "platform/device/Clock.h"

namespace tolu {

bool ToluDoubleTapChecker::Tap() {
  const double now = platform::Clock::Seconds() * 1000.0;
  if (!_taps.empty()) {
    const double gap = now - _taps.back();
    _taps.clear();
    if (gap < _msFromLast) return true;
  }
  _taps.push_back(now);
  return false;
}

}  // namespace tolu
