#include "core/ToluTimeTracker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "platform/device/Clock.h"

namespace tolu {

namespace {

// Minutes and seconds in words, whole hours dropped: 75 → "1m 15s", 60 → "1m ", 5 → "5s", 0 → "".
// The same form as the extension library's readable time, which this library cannot depend on.
std::string SecToReadableTime(int sec) {
  std::string text;
  if (sec % 3600 >= 60) text += std::to_string(sec % 3600 / 60) + "m ";
  if (sec % 60 > 0) text += std::to_string(sec % 60) + "s";
  return text;
}

}  // namespace

int ToluTimeTracker::Options::TotalDuration() const { return std::accumulate(Steps.begin(), Steps.end(), 0); }

int ToluTimeTracker::Options::LastStep() const {
  if (LastStepIdx < 0 || LastStepIdx >= MaxSteps()) return 0;
  return Steps[static_cast<std::size_t>(LastStepIdx)];
}

ToluTimeTracker::ToluTimeTracker(Options options)
    : _options(std::move(options)),
      _maxDuration(_options.TotalDuration()),
      _curDuration(static_cast<float>(_options.InitDuration)),
      _curStepIdx(_options.LastStepIdx),
      _timer(std::in_place, static_cast<float>(_maxDuration)) {}

int ToluTimeTracker::RemainingTime() const { return std::max(0, _maxDuration - static_cast<int>(_curDuration)); }

std::string ToluTimeTracker::RemainingTimeStr() const { return SecToReadableTime(RemainingTime()); }

float ToluTimeTracker::Percentage() const {
  if (_maxDuration <= 0) return 1.0F;
  return _curDuration / static_cast<float>(_maxDuration);
}

void ToluTimeTracker::Tick(float dt) {
  if (!_timer) return;
  _timer->UpdateTimer(dt);
  _curDuration += dt;
  const auto life = _life.Watch();
  Progress.Next(CurrentProgress());
  if (life.expired()) return;
  CheckStep();
}

void ToluTimeTracker::Pause() { _lastDateOnPaused = platform::Clock::Now(); }

void ToluTimeTracker::Resume() {
  if (!_timer || !_lastDateOnPaused) return;
  const double s = std::chrono::duration<double>(platform::Clock::Now() - *_lastDateOnPaused).count();
  _lastDateOnPaused.reset();
  if (s <= 0.0) return;
  const auto t = static_cast<float>(std::floor(s));
  _curDuration = std::clamp(_curDuration + t, 0.0F, static_cast<float>(std::max(_maxDuration, 0)));
  _timer->AddTime(t);
  CheckStep();
}

int ToluTimeTracker::FindStepIdx() const {
  const int elapsed = static_cast<int>(_curDuration);
  int sum = 0;
  for (int i = 0; i < _options.MaxSteps(); ++i) {
    sum += _options.Steps[static_cast<std::size_t>(i)];
    if (elapsed < sum) return i;
  }
  return _options.MaxSteps();
}

void ToluTimeTracker::CheckStep() {
  const int idx = FindStepIdx();
  const auto life = _life.Watch();
  if (idx < _options.MaxSteps()) {
    if (idx <= _curStepIdx) return;
    _curStepIdx = idx;
    OnChangeStep.Invoke(idx);
    if (life.expired()) return;
    Progress.Next(CurrentProgress());
    return;
  }
  // Past the last step. Checked apart from the step index, so that a tracker without steps, or one
  // started on a step index past its last step, still ends.
  _curStepIdx = idx;
  _timer.reset();
  Progress.Next(ProgressEv{_maxDuration, 1.0F});
  if (life.expired()) return;
  OnDone.Invoke();
}

}  // namespace tolu
