#pragma once
// The serving tray on the counter: slides in from the left edge of the view for each customer, shows
// what the player has assembled, and when the order is complete slides across to the customer and
// away. A tapped ingredient flies from its button to its place with a small puff; a refused one
// empties that part of the tray, or in relaxed play hops off again with a wobble and a soft "bounce",
// leaving the right ones in place. One slide at a time: a slide asked for while one runs is ignored.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kitchen/rules/TKOrderModel.h"
#include "kitchen/rules/TKOrderType.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class SpriteRenderer;
class Transform;
}
namespace nuvo {
class NParticlePool;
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
  static constexpr float kServeDuration = 0.55F;  // seconds across to the customer and off-screen
  static constexpr float kFlyDuration = 0.22F;    // seconds from the button to the tray
  static constexpr float kBounceDuration = 0.6F;  // seconds a refused ingredient takes to hop off
  static constexpr float kWobbleDegrees = 10.0F;  // the part's first swing when it refuses
  static constexpr const char* FxPuff = "puff";   // the particle pool's effect where an ingredient lands

  // The three parts (food, drink, side), each registered under its orderType.
  std::vector<TKGameTrayItemBase*> items;
  // The tray's body; its width decides how far off-screen the tray hides.
  platform::SpriteRenderer* srBounds = nullptr;
  // Shows a refused ingredient hopping off (relaxed play); hidden otherwise. May be null.
  platform::SpriteRenderer* srBouncer = nullptr;

  // The round the tray belongs to.
  IKitchenRound* GameController = nullptr;
  // Raised as a served tray sets off towards the customer.
  platform::Event<> OnServe;

  // Once, at scene start: keeps the round, takes the sound player, remembers where it stands as the
  // serving position, sets up the parts and jumps off-screen.
  void Init(IKitchenRound& gc);
  // Empties every part and slides in from HidePos to the serving position.
  void SetOrder(const TKOrderModel& order);
  // Slides out to HidePos, then onDone (may be empty; never runs when the slide is ignored).
  void SetComplete(std::function<void()> onDone = {});
  // Serves the order: slides across to servePos (the customer, world space) and on off the right edge
  // of the view in one move, then onDone; it replaces a slide that still runs.
  void ServeTo(platform::Vec3 servePos, std::function<void()> onDone = {});
  // After the bubble judged a tap: an accepted ingredient goes onto its part (flying there from
  // fromPos, world space, when given), a refused one empties it, or in relaxed play bounces off.
  void HandleOrder(TKOrderType orderType, const std::string& orderId, bool isHandled,
                   std::optional<platform::Vec3> fromPos = std::nullopt);

  // Off-screen to the left: the world x of the left edge of the round's camera view at mid-height,
  // minus half the body's width; the serving position's y.
  platform::Vec3 HidePos() const;
  // The world position the tray serves from.
  platform::Vec3 InitPos() const { return _initPos; }
  bool IsMoving() const { return _tw.has_value(); }
  bool IsBouncing() const { return _bounce.has_value(); }
  // Ingredients still on their way from a button.
  std::size_t FlightCount() const { return _flights.size(); }
  // The part registered for orderType; nullptr when none is.
  TKGameTrayItemBase* Handler(TKOrderType orderType) const;

 protected:
  void Update(float dt) override;

 private:
  // Unless a slide runs: "pop", jump to from, and move in world space to `to` over 0.3 s (linear),
  // then onDone.
  void Move(platform::Vec3 from, platform::Vec3 to, std::function<void()> onDone);
  // Unless a slide runs: "pop", jump to from, and place(t) for t from 0 to 1 over duration, then onDone.
  void Move(platform::Vec3 from, float duration, std::function<void(float)> place, std::function<void()> onDone);
  void Bounce(TKGameTrayItemBase& part, const std::string& orderId);
  void Fly(platform::Transform& item, platform::Vec3 fromPos);
  // Puts every flying ingredient in its place at once (the tray empties or leaves).
  void LandFlights();

  struct Flight {
    platform::Transform* item = nullptr;
    platform::Vec3 from;     // world
    platform::Vec3 toLocal;  // the item's place on its part
    float t = 0.0F;          // seconds flown
  };
  struct Hop {
    TKGameTrayItemBase* part = nullptr;
    platform::Vec3 from;  // world
    float t = 0.0F;
  };

  std::map<TKOrderType, TKGameTrayItemBase*> _handlers;
  std::vector<Flight> _flights;
  std::optional<Hop> _bounce;
  nuvo::NParticlePool* _fx = nullptr;
  platform::Vec3 _initPos;
  std::optional<nuvo::InterpolationFloat> _tw;
  ISceneAudioController* _sfx = nullptr;
};

}  // namespace tolu::kitchen::mirel
