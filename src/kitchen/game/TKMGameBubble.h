#pragma once
// The order bubble over the counter: the current customer's order in three parts (food, drink,
// side), the customer's patience bar, and the check of every ingredient tapped. A refused tap sounds
// "bomb" and flushes the bubble pink; a finished part sounds "correct" and, when every part is done,
// the patience is full again; the round reads IsAllComplete and OrderCoins after it has shown the tap
// on the tray too. It raises OnWorry when patience falls below one half and OnAngry when it runs out.
// In relaxed play a refused tap keeps the ingredients already taken and patience never runs out.
//
// Hidden after Init; each SetOrder slides it up into place (0.15 s) and pulses it once. Between
// customers it keeps showing the last order.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kitchen/rules/TKOrderModel.h"
#include "kitchen/rules/TKOrderType.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"
#include "tween/NPingPong.h"
#include "tween/ToluPulser.h"

namespace platform {
class SpriteRenderer;
}
namespace tolu {
class ISceneAudioController;
}

namespace tolu::kitchen::mirel {

class IKitchenRound;
class TKHudPatience;
class TKMGameBubbleItemBase;

class TKMGameBubble : public platform::Component {
 public:
  static constexpr float kShiftDistance = 0.5F;  // world units the bubble rises when it appears
  static constexpr float kShiftDuration = 0.15F;
  static constexpr float kTintDuration = 0.2F;   // seconds each way of the wrong-tap flush
  static constexpr float kRelaxedPatience = 0.6F;  // the fill patience stops at in relaxed play
  // The wrong-tap flush's colour (FFC5C5) at its peak.
  static constexpr platform::Color kWrongTint{1.0F, 197.0F / 255.0F, 197.0F / 255.0F, 1.0F};

  // The bubble's picture; tinted on a refused tap.
  platform::SpriteRenderer* srBubble = nullptr;
  // The customer's patience bar inside the bubble.
  TKHudPatience* hudPatience = nullptr;
  // The three parts (food, drink, side), each registered under its orderType.
  std::vector<TKMGameBubbleItemBase*> items;

  // The round the bubble reports to.
  IKitchenRound* GameController = nullptr;
  // Patience fell below one half / ran out.
  platform::Event<> OnWorry;
  platform::Event<> OnAngry;

  // Once, at scene start: keeps the round, takes the sound player, sets up the parts and the patience
  // bar (0.015 + 0.005 x the cuisine's 0-based level per second), and hides the bubble.
  void Init(IKitchenRound& gc);
  // Shows a new order: food, drink and side (none for a null or empty side), then Show().
  void SetOrder(const TKOrderModel& order);
  // Checks a tap against the part for orderType: true when it takes the ingredient; otherwise "bomb",
  // the flush, and false.
  bool HandleOrder(TKOrderType orderType, const std::string& orderId);
  // Full patience, slide in and pulse; visible.
  void Show();
  // Invisible (at game over).
  void Hide();
  // A part reports that it is done: "correct"; when every part is done, full patience again.
  void OnComplete(TKMGameBubbleItemBase& part);

  // Every part is done (or not ordered).
  bool IsAllComplete() const;
  // The order's pay: one coin per ingredient id it asks for.
  int OrderCoins() const;
  // The part registered for orderType; nullptr when none is.
  TKMGameBubbleItemBase* Handler(TKOrderType orderType) const;
  // The bubble's local position at Init: where it stands when shown.
  platform::Vec3 InitPos() const { return _initPos; }
  bool IsTinting() const { return _pingPong != nullptr; }

 protected:
  void Update(float dt) override;

 private:
  void Shift();
  void Tint();

  std::map<TKOrderType, TKMGameBubbleItemBase*> _handlers;
  std::unique_ptr<ToluPulser> _pulser;
  std::unique_ptr<nuvo::NPingPong> _pingPong;
  std::optional<nuvo::InterpolationFloat> _tw;
  ISceneAudioController* _sfx = nullptr;
  platform::Vec3 _initPos;
  std::vector<platform::ScopedConnection> _links;
};

}  // namespace tolu::kitchen::mirel
