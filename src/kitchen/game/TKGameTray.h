#pragma once
// The serving tray on the counter: slides in from the left edge of the view for each customer, shows
// what the player has assembled (a refused ingredient empties that part of the tray), and slides out
// again when the order is complete. One slide at a time: a slide asked for while one runs is ignored.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kitchen/rules/TKOrderModel.h"
#include "kitchen/rules/TKOrderType.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class SpriteRenderer;
}
namespace tolu {
class ISceneAudioController;
}

namespace tolu::kitchen::mirel {

class IKitchenRound;
class TKGameTrayItemBase;

class TKGameTray : public platform::Component {
 public:
  static constexpr float kSlideDuration = 0.3F;

  // The three parts (food, drink, side), each registered under its orderType.
  std::vector<TKGameTrayItemBase*> items;
  // The tray's body; its width decides how far off-screen the tray hides.
  platform::SpriteRenderer* srBounds = nullptr;

  // The round the tray belongs to.
  IKitchenRound* GameController = nullptr;

  // Once, at scene start: keeps the round, takes the sound player, remembers where it stands as the
  // serving position, sets up the parts and jumps off-screen.
  void Init(IKitchenRound& gc);
  // Empties every part and slides in from HidePos to the serving position.
  void SetOrder(const TKOrderModel& order);
  // Slides out to HidePos, then onDone (may be empty; never runs when the slide is ignored).
  void SetComplete(std::function<void()> onDone = {});
  // After the bubble judged a tap: an accepted ingredient goes onto its part, a refused one empties it.
  void HandleOrder(TKOrderType orderType, const std::string& orderId, bool isHandled);

  // Off-screen to the left: the world x of the left edge of the round's camera view at mid-height,
  // minus half the body's width; the serving position's y.
  platform::Vec3 HidePos() const;
  // The world position the tray serves from.
  platform::Vec3 InitPos() const { return _initPos; }
  bool IsMoving() const { return _tw.has_value(); }
  // The part registered for orderType; nullptr when none is.
  TKGameTrayItemBase* Handler(TKOrderType orderType) const;

 protected:
  void Update(float dt) override;

 private:
  // Unless a slide runs: "pop", jump to from, and move in world space to `to` over 0.3 s (linear),
  // then onDone.
  void Move(platform::Vec3 from, platform::Vec3 to, std::function<void()> onDone);

  std::map<TKOrderType, TKGameTrayItemBase*> _handlers;
  platform::Vec3 _initPos;
  std::optional<nuvo::InterpolationFloat> _tw;
  ISceneAudioController* _sfx = nullptr;
};

}  // namespace tolu::kitchen::mirel
