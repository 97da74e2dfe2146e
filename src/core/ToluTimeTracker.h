#pragma once
// A stepped countdown (the round clock of the kitchen). Its owner ticks it with the frame's delta
// time; it publishes the elapsed whole seconds on every tick, raises OnChangeStep when the elapsed
// whole seconds enter a later step, and raises OnDone exactly once, on the tick after which the
// elapsed whole seconds reach the sum of all steps. Pause/Resume add the wall-clock time spent
// away (whole seconds), e.g. while the app was in the background.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/LifeToken.h"
#include "core/NObservable.h"
#include "core/Timer.h"
#include "platform/base/Event.h"

namespace tolu {

class ToluTimeTracker {
 public:
  struct Options {
    // Whole seconds already elapsed at the start.
    int InitDuration = 0;
    // The step reached at the start.
    int LastStepIdx = 0;
    // Step lengths in whole seconds, in order.
    std::vector<int> Steps;

    // Sum of Steps (0 for none).
    int TotalDuration() const;
    int MaxSteps() const { return static_cast<int>(Steps.size()); }
    // Steps[LastStepIdx]; 0 when LastStepIdx names no step.
    int LastStep() const;
  };

  struct ProgressEv {
    // Whole seconds elapsed.
    int Duration = 0;
    // Elapsed ÷ MaxDuration.
    float Percentage = 0.0F;
    bool operator==(const ProgressEv&) const = default;
  };

  // Published on every tick and on every change of step. Holds {0, 0} until the first tick.
  nuvo::NObservable<ProgressEv> Progress;
  // The index of the step just reached.
  platform::Event<int> OnChangeStep;
  // Raised once, when the last step has been passed.
  platform::Event<> OnDone;

  // Starts running at options.InitDuration seconds, in step options.LastStepIdx.
  explicit ToluTimeTracker(Options options);

  // Advances by dt seconds, publishes Progress and checks the step; a done tracker ignores it.
  void Tick(float dt);
  // Remembers the wall-clock time (platform::Clock) for the next Resume.
  void Pause();
  // Adds the whole seconds of wall-clock time since the last Pause (never past MaxDuration) and
  // checks the step, which may raise OnChangeStep or OnDone at once. Each Pause is counted once; a
  // Resume without a Pause, or on a done tracker, does nothing.
  void Resume();

  const Options& GetOptions() const { return _options; }
  // The sum of all steps, in whole seconds.
  int MaxDuration() const { return _maxDuration; }
  // MaxDuration − the whole seconds elapsed, never below 0.
  int RemainingTime() const;
  // RemainingTime in the readable form: "1m 15s", "1m " (trailing space), "5s", "" for 0.
  std::string RemainingTimeStr() const;
  // Elapsed ÷ MaxDuration; 1 for a tracker without any duration.
  float Percentage() const;
  int CurStepIdx() const { return _curStepIdx; }
  // Elapsed seconds, with fractions.
  float CurDuration() const { return _curDuration; }
  bool IsDone() const { return !_timer.has_value(); }

 private:
  int FindStepIdx() const;
  void CheckStep();
  ProgressEv CurrentProgress() const { return {static_cast<int>(_curDuration), Percentage()}; }

  Options _options;
  int _maxDuration = 0;
  float _curDuration = 0.0F;
  int _curStepIdx = 0;
  std::optional<nuvo::Timer> _timer;
  std::optional<std::chrono::system_clock::time_point> _lastDateOnPaused;
  nuvo::LifeToken _life;
};

}  // namespace tolu
