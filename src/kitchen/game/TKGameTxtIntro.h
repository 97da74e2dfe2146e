#pragma once
// The big "READY" / "GO" words at the start of a round: each rises one world unit into its place
// while fading out, then the object hides. A new text replaces the one still rising.

#include <optional>
#include <string>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class TextLabel;
}

namespace tolu::kitchen::mirel {

class TKGameTxtIntro : public platform::Component {
 public:
  // World units below the rest position the text starts from; seconds of the rise and before it.
  static constexpr float RiseDistance = 1.0F;
  static constexpr float RiseDuration = 0.5F;
  static constexpr float RiseDelay = 0.1F;

  // Scene data.
  platform::TextLabel* txt = nullptr;

  // Remembers the object's world position as the text's rest position.
  void Init();
  // Shows text at full alpha RiseDistance below the rest position, then after RiseDelay moves it up
  // to the rest position over RiseDuration while its alpha goes from 1 to 0; then hides the object.
  void SetText(const std::string& text);

  bool IsAnimating() const { return _tw.has_value(); }

 protected:
  void Update(float dt) override;

 private:
  void SetAlpha(float alpha);

  std::optional<nuvo::InterpolationFloat> _tw;
  platform::Vec3 _initPos;
};

}  // namespace tolu::kitchen::mirel
