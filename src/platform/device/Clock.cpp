#include "platform/device/Clock.h"

#include <utility>

#include "platform/base/Services.h"

namespace platform {
namespace {

struct ClockState {
  Clock::Source source;  // empty: the system clock
};
Clock::Source& CurrentSource() { return Services::Current().Get<ClockState>().source; }

}  // namespace

Clock::TimePoint Clock::Now() {
  const Source& source = CurrentSource();
  return source ? source() : std::chrono::system_clock::now();
}

double Clock::Seconds() { return std::chrono::duration<double>(Now().time_since_epoch()).count(); }

void Clock::SetSource(Source source) { CurrentSource() = std::move(source); }

}  // namespace platform
