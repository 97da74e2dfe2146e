#pragma once
// The cuisine's level bar on the round's result screen. It replays what the round added: the bar
// fills from the progress before the round towards the progress after it, 0.5 s a run; points beyond
// the level's need announce a level and carry over into a new run on an empty bar whose need is the
// new level's real need (the round's NextMaxProgress; twice the last when the round did not say). Landing exactly on the need empties the bar and announces a level too. The stored
// progress was updated at game over; the bar only shows it.

#include <functional>
#include <memory>
#include <optional>

#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"
#include "tween/ToluPulser.h"

namespace platform {
class Image;
class TextLabel;
}  // namespace platform

namespace tolu::kitchen::mirel {

struct TKGameEndingModel;

class TKMEndingResultProgress : public platform::Component {
 public:
  static constexpr float RunSeconds = 0.5F;

  // Scene data: the bar (an image with a fill amount) and the level ("LEVEL {0}").
  platform::Image* imgBar = nullptr;
  platform::TextLabel* txtLevel = nullptr;
  // Runs at each level announced.
  std::function<void()> OnLevelUp;

  void Init(const TKGameEndingModel& model);
  void Animate();

  // The level index shown (0-based), and whether a run is going.
  int Level() const { return _lvl; }
  bool IsAnimating() const { return _tw.has_value(); }
  float Max() const { return _max; }

 protected:
  void Update(float dt) override;

 private:
  void SetFill(float value);
  void AddLevel();

  float _cur = 0.0F;
  float _next = 0.0F;
  float _max = 1.0F;
  float _nextMax = 2.0F;  // the need of the level after a level-up
  float _extra = 0.0F;
  bool _carried = false;  // the points went over a level once already
  int _lvl = 0;
  std::optional<nuvo::InterpolationFloat> _tw;
  std::unique_ptr<ToluPulser> _pulser;
};

}  // namespace tolu::kitchen::mirel
