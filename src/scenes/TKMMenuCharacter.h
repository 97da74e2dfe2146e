#pragma once
// The chef who greets the player in the menu: the chef of the saved cuisine, wearing the worn
// dress-up item. It waits just below the screen, rises into view, says "hi" and then bobs gently up
// and down for as long as the scene lives.

#include <functional>
#include <memory>
#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"
#include "tween/NPingPong.h"

namespace platform {
class SpriteRenderer;
}
namespace tolu::charbuilding {
class TChBuilderConfig;
class TChCharacter;
}  // namespace tolu::charbuilding

namespace tolu::kitchen::mirel {

class TKMMenuController;

class TKMMenuCharacter : public platform::Component {
 public:
  // Seconds of the rise.
  static constexpr float RiseDuration = 0.3F;
  // World units between the picture's lower edge and the screen's once risen.
  static constexpr float RiseMargin = 1.0F;
  // The bob: world units up, and seconds per way.
  static constexpr float BobHeight = 0.2F;
  static constexpr float BobDuration = 0.8F;
  static constexpr const char* SfxHi = "hi";

  // Scene data: the picture whose height decides where the character hides and where it stands.
  platform::SpriteRenderer* srBounds = nullptr;
  // Scene data, optional: the character drawn, and the part configuration it is drawn with. When set,
  // Init dresses it as the current cuisine's chef with the worn item.
  charbuilding::TChCharacter* character = nullptr;
  std::shared_ptr<const charbuilding::TChBuilderConfig> characterConfig;

  // Dresses the character, then: hidden just below the controller camera's view, at the current x
  // (the picture's upper edge on the screen's lower edge); standing once its picture's lower edge is
  // RiseMargin above the screen's. Moves to the hidden place.
  void Init(TKMMenuController& controller);
  // Rises from the hidden place to the standing one over RiseDuration (linear); then plays "hi",
  // starts the bob and runs onDone (may be empty).
  void Animate(std::function<void()> onDone);
  // Bobs for ever between the standing place and BobHeight above it, BobDuration per way.
  void AnimateUpDown();

  platform::Vec3 InitPos() const { return _initPos; }
  platform::Vec3 HidePos() const { return _hidePos; }
  bool IsRising() const { return _tw.has_value(); }

 protected:
  void Update(float dt) override;

 private:
  void Dress();

  TKMMenuController* _mc = nullptr;
  std::optional<nuvo::InterpolationFloat> _tw;
  std::unique_ptr<nuvo::NPingPong> _pingPong;
  platform::Vec3 _initPos;
  platform::Vec3 _hidePos;
};

}  // namespace tolu::kitchen::mirel
