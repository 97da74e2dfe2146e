#pragma once
// An ingredient button of the kitchen: a key showing the ingredient's thumbnail, or a padlock while
// the ingredient is locked. A tap (a press released inside the button's rectangle, through the
// platform's pointer events) pulses the picture and, unless locked, reports the button to the round.
// A button that was never initialised (more buttons than ingredients) ignores taps.

#include <memory>
#include <string>

#include "input_ui/NTappableUI.h"
#include "kitchen/rules/TKOrderType.h"
#include "platform/base/Event.h"
#include "platform/render/Sprite.h"
#include "tween/ToluPulser.h"

namespace platform {
class Image;
}

namespace tolu::kitchen::mirel {

class IKitchenRound;

class TKMGameHudIngred : public nuvo::NTappableUI {
 public:
  // The ingredient's id and which part of an order it belongs to.
  std::string Id;
  TKOrderType OrderType = TKOrderType::Food;
  bool IsLocked = false;

  // The key, the ingredient's thumbnail and the padlock.
  platform::Image* imgBase = nullptr;
  platform::Image* imgContent = nullptr;
  platform::Image* imgLocked = nullptr;
  // The key's picture while locked.
  platform::SpritePtr sprBaseLocked;

  // Once per button that has an ingredient: stores the values; a locked button shows the padlock on
  // the grey key, an unlocked one the thumbnail "thumb_<id>" of the cuisine at its native size; the
  // button starts taking taps through the round's camera.
  void Init(IKitchenRound& gc, const std::string& id, TKOrderType oType, bool isLocked);
  // What a tap does: the pulse, and the report unless locked.
  void Tap();

  bool IsInitialised() const { return _gc != nullptr; }
  // The picture that pulses: the thumbnail, or the padlock while locked; nullptr before Init.
  platform::Image* PulseTarget() const { return _pulseTarget; }
  bool IsPulsing() const { return _pulser && _pulser->IsPulsing(); }

 protected:
  void Update(float dt) override;

 private:
  IKitchenRound* _gc = nullptr;
  platform::Image* _pulseTarget = nullptr;
  std::unique_ptr<ToluPulser> _pulser;
  platform::ScopedConnection _tapLink;
};

}  // namespace tolu::kitchen::mirel
