/*
 * Reads the time from a replaceable source, or the system clock while that is empty; Seconds goes
 * through Now, so a replacement governs both.
 */
#include "platform/device/Clock.h"

#include <utility>

namespace platform {
namespace {

Clock::Source& CurrentSource() {
  static Clock::Source source;
  return source;
}

}  // namespace

Clock::TimePoint Clock::Now() {
  const Source& source = CurrentSource();
  return source ? source() : std::chrono::system_clock::now();
}

double Clock::Seconds() { return std::chrono::duration<double>(Now().time_since_epoch()).count(); }

void Clock::SetSource(Source source) { CurrentSource() = std::move(source); }

}  // namespace platform
