#pragma once
// The round ending's notice of a newly unlocked ingredient: the ingredient's picture in front of
// slowly turning rays, its name, rising into place with a pulse; its OK button raises OnOk.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"
#include "tween/ToluPulser.h"

namespace platform {
class Image;
class RectTransform;
class TextLabel;
}  // namespace platform

namespace tolu::kitchen::mirel {

class TKHudUnlockedIngred : public platform::Component {
 public:
  // World units below its place the panel rises from, and the rise's seconds.
  static constexpr float RiseDistance = 1.0F;
  static constexpr float RiseDuration = 0.3F;
  // Degrees per second the rays turn.
  static constexpr float RaySpeed = 10.0F;

  // Raised by Ok().
  std::function<void()> OnOk;

  // Scene data.
  platform::TextLabel* txtTitle = nullptr;
  platform::TextLabel* txtIngred = nullptr;
  platform::Image* imgIngred = nullptr;
  platform::Image* imgRay = nullptr;
  platform::RectTransform* panel = nullptr;

  // Shows the ingredient's sprite (ingreds/<gameModeId>/<ingredId>, at its own size) and name, and
  // lets the panel rise RiseDistance into place over RiseDuration, then pulse once.
  void Init(const std::string& gameModeId, const std::string& ingredId);
  // The OK button.
  void Ok();

  // The display name of an ingredient: the locale text "ingred_<id>"; for an id without one,
  // "CHOCOLATE SYRUP" for "bottom_chocolate", else the id with every "_" as a space, upper-cased.
  static std::string IngredName(std::string_view ingredId);

  bool IsAnimating() const { return _tw.has_value(); }

 protected:
  void Update(float dt) override;

 private:
  platform::Transform& PanelTransform() const;

  std::optional<nuvo::InterpolationFloat> _tw;
  std::unique_ptr<ToluPulser> _pulser;
  platform::Vec3 _initPos;
};

}  // namespace tolu::kitchen::mirel
