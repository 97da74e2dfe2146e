#pragma once
// The "READY" / "GO" badges at the start of a round: a bold word on a round badge that pops in with
// a bounce (scale PopFrom to 1, overshooting, over PopDuration), stands (HoldDuration unless told), then
// rises a little while fading out over FadeDuration; then the object hides. "GO" is short, so the badge
// has gone before the first customer's tray slides in under it. A new text replaces the one
// still showing. The word's outline is the same text drawn again in the outline labels behind it.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class CanvasGroup;
class TextLabel;
}  // namespace platform

namespace tolu::kitchen::mirel {

class TKGameTxtIntro : public platform::Component {
 public:
  static constexpr float PopFrom = 0.3F;
  static constexpr float PopDuration = 0.3F;
  static constexpr float HoldDuration = 0.3F;
  static constexpr float FadeDuration = 0.25F;
  // World units the badge rises while it fades.
  static constexpr float RiseDistance = 0.4F;
  // Seconds from SetText until the badge hides, for a hold of `hold` seconds.
  static constexpr float Duration(float hold = HoldDuration) { return PopDuration + hold + FadeDuration; }

  // Scene data: the word, its outline copies, and the group that fades the whole badge (may be null:
  // then the word's own alpha fades).
  platform::TextLabel* txt = nullptr;
  std::vector<platform::TextLabel*> outlines;
  platform::CanvasGroup* group = nullptr;

  // Remembers the object's world position as the badge's rest position.
  void Init();
  // Shows text on the badge and runs the pop, a hold of `hold` seconds and the fade.
  void SetText(const std::string& text, float hold = HoldDuration);

  bool IsAnimating() const { return _tw.has_value(); }

 protected:
  void Update(float dt) override;

 private:
  void SetAlpha(float alpha);
  void Place(float t);

  std::optional<nuvo::InterpolationFloat> _tw;
  float _hold = HoldDuration;
  platform::Vec3 _initPos;
};

}  // namespace tolu::kitchen::mirel
