#pragma once
// A buy button's answer to the player's coins, for children who cannot read a price yet: while the
// price is more than the player has, the button is greyed and a pill shows the coins missing. The
// button still takes taps (they answer with the not-enough-coins picture).

#include <functional>

#include "platform/base/Event.h"

namespace platform {
class Image;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace tolu::kitchen::mirel {

class TKMSystem;

class TKMPriceHint {
 public:
  // Scene data: the button's picture, the pill of the coins missing and its text (each may be null).
  platform::Image* imgBuy = nullptr;
  platform::SceneObject* missing = nullptr;
  platform::TextLabel* txtMissing = nullptr;

  // Shows the hint for a price of fee (below 0: nothing to buy) against the coins of sys (none: the
  // price reads as affordable); true when the player cannot pay it.
  bool Show(const TKMSystem* sys, int fee);
  // Runs onChange whenever the coins of sys change, for as long as this hint lives; once.
  void Watch(TKMSystem* sys, std::function<void()> onChange);

 private:
  platform::ScopedConnection _link;
  bool _watching = false;
};

}  // namespace tolu::kitchen::mirel
