#pragma once
// A bar that fills in steps: each AddStep pulses the bar and tweens the fill to the next step's
// share; the text shows "{step}/{steps}". Full once the last step is reached; further steps are
// ignored.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/NObservable.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"
#include "tween/ToluPulser.h"

namespace platform {
class Image;
class TextLabel;
}  // namespace platform

namespace tolu {

class ToluCookHudProgressBar : public platform::Component {
 public:
  // Scene data: the image whose fill amount shows the progress, the "{0}/{1}" label and the seconds
  // one step's fill takes.
  platform::Image* imgFill = nullptr;
  platform::TextLabel* txtIndicator = nullptr;
  float durationAdd = 0.3F;

  // Published true when the last step is reached.
  nuvo::NObservable<bool> IsFull{false};

  // Makes the pulser, sets the steps, fills to initStep / maxStep and writes the text.
  virtual void Init(int maxStep, int initStep);
  // Unless full: pulses, advances a step and tweens the fill to it over durationAdd, then onDone (may
  // be empty); reaching maxStep publishes IsFull. When full, nothing happens and onDone never runs.
  void AddStep(std::function<void()> onDone = {});
  void SetText(const std::string& text);
  // idx / maxStep; 0 for idx 0 (and for a bar without steps).
  float GetT(int idx) const;

  float CurFill() const { return _curFill; }
  // Also sets the image's fill amount.
  void SetCurFill(float fill);
  int CurValue() const { return _curStep; }
  int MaxStep() const { return _maxStep; }

 protected:
  void Update(float dt) override;

 private:
  void UpdateText();

  int _maxStep = 0;
  int _curStep = 0;
  float _curFill = 0.0F;
  std::unique_ptr<ToluPulser> _pulser;
  std::optional<nuvo::InterpolationFloat> _tw;
};

}  // namespace tolu
