#pragma once
// The colour extension of a part button: a bar (baseRect) that grows out of the button to the right
// and a disc (baseCircle) riding on its end, which shows the part's colour (imgColor) and takes the
// taps that switch the button to colour mode. Opening is a value t in [0, 1]: the bar is t of its full
// width and the disc stands at t of its initial local position, so at 0 both hide behind the button.

#include <optional>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"
#include "tween/LerpFloatModel.h"
#include "tween/LerpVec2Model.h"

namespace platform {
class Camera;
class Image;
}  // namespace platform

namespace tolu::charbuilding {

class TChBuilderUIPartBtn;

class TChBuilderUIPartBtnColor : public platform::Component {
 public:
  // Scene data: the bar, the disc (with an NTappableUI on its object) and the colour swatch.
  platform::Image* baseRect = nullptr;
  platform::Image* baseCircle = nullptr;
  platform::Image* imgColor = nullptr;
  // A tap on the disc.
  platform::Event<> OnTap;

  // Takes the owning button, the bar's full width and the disc's initial position, and binds the
  // disc's tappable through camera. Leaves the extension as the template drew it (open).
  void Init(TChBuilderUIPartBtn& item, platform::Camera* camera);
  // Bar and disc take highlighted or unhighlighted.
  void SetHighlighted(bool flag, platform::Color highlighted, platform::Color unhighlighted);
  bool IsHighlighted() const { return _isHighlighted; }
  // A linear tween of the opening from its current value to 1 (open) or 0 (closed) over duration
  // seconds; a running one is replaced. A duration of 0 or less applies the end at once.
  void Animate(bool open, float duration);
  // The current opening, 0 closed .. 1 open.
  float CurT() const { return _curT; }
  bool IsAnimating() const { return _tw.has_value(); }
  TChBuilderUIPartBtn* Item() const { return _item; }

 protected:
  void Update(float dt) override;

 private:
  void Apply(float t);

  TChBuilderUIPartBtn* _item = nullptr;
  std::optional<nuvo::InterpolationFloat> _tw;
  nuvo::LerpFloatModel _rectLerp{0.0F, 0.0F};
  nuvo::LerpVec2Model _circleLerp{{0.0F, 0.0F}, {0.0F, 0.0F}};
  float _curT = 1.0F;
  bool _isHighlighted = false;
};

}  // namespace tolu::charbuilding
