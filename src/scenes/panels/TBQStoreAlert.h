#pragma once
// The coin shop's alert line: it rises into its place with a "bomb" while it fades in, stays readable
// for ReadSeconds and fades out, then hides. A new Show restarts it from below.

#include <optional>
#include <string>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace nuvo {
class NEngine;
}
namespace platform {
class TextLabel;
}
namespace tolu {
class IGlobalAudioManager;
}

namespace tolu::kitchen::mirel {

class TBQStoreAlert : public platform::Component {
 public:
  static constexpr const char* SfxShow = "bomb";
  // Local units below its place the line rises from.
  static constexpr float RiseDistance = 100.0F;
  // Seconds of the rise and of the fade-out, and the seconds it stays between them.
  static constexpr float FadeDuration = 0.15F;
  static constexpr float ReadSeconds = 2.0F;

  // Scene data: the line's text.
  platform::TextLabel* txt = nullptr;

  // Takes the global sound player, remembers the local position as the line's place, deactivates.
  void Init(nuvo::NEngine& engine);
  TBQStoreAlert& SetText(const std::string& text);
  // Plays SfxShow, activates the line RiseDistance below its place at alpha 0 and over FadeDuration
  // raises it into its place while the text fades in; then FadeOut.
  void Show();
  // After ReadSeconds fades the text out over FadeDuration, then deactivates the line.
  void FadeOut();

  bool IsAnimating() const { return _tw.has_value(); }
  platform::Vec2 InitPos() const { return _initPos; }

 protected:
  void Update(float dt) override;

 private:
  void Place(platform::Vec2 pos);
  void SetAlpha(float alpha);

  std::optional<nuvo::InterpolationFloat> _tw;
  platform::Vec2 _initPos;
  IGlobalAudioManager* _sfx = nullptr;
};

}  // namespace tolu::kitchen::mirel
