#pragma once
// Wall-clock date and time. Frame timing never reads this (it comes from dt); it serves what must
// survive the app being paused or closed: pause durations measured across backgrounding, the names
// of documents moved aside. Tests replace the source to pin the time.

#include <chrono>
#include <functional>

namespace platform {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Source = std::function<TimePoint()>;

  // The current wall-clock time (from the replaced source when one is set).
  static TimePoint Now();
  // The current wall-clock time in seconds since the Unix epoch, with sub-second precision.
  static double Seconds();
  // Replaces where the time comes from; an empty function restores the system clock.
  static void SetSource(Source source);
};

}  // namespace platform
