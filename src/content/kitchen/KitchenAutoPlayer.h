#pragma once
// A player bot for the kitchen: it reads the current customer's order and taps the ingredient buttons
// through real pointer events at the buttons' screen positions (queued like a player's, so taps go
// through the same hit tests and handlers), with a share of deliberate wrong taps. For demos, tests
// and benchmarks (--autoplay, --mistakes).
//
// It reads what the bubble wants next (the food from the bottom up, then the drink's layers, then
// the side) and taps it, pausing between taps as a quick child would. A wrong tap picks an unlocked
// button that no part of the bubble wants next; the bubble then sends that part back to its start,
// and the bot serves it again from there, as a child would.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/scene/Component.h"

namespace tolu::kitchen::mirel {
class TKMGameController;
class TKMGameHudIngred;
}  // namespace tolu::kitchen::mirel

namespace content {

class KitchenAutoPlayer : public platform::Component {
 public:
  tolu::kitchen::mirel::TKMGameController* controller = nullptr;
  // Share of wrong taps, 0..1.
  float mistakes = 0.1F;
  // Seconds between two taps, drawn uniformly.
  float minInterval = 0.25F;
  float maxInterval = 0.5F;
  // Queues a pointer event as the backend queues a player's.
  std::function<void(const platform::InputEvent&)> injectPointer;
  // The pointer the bot taps with: the mouse (kMouseLeft) or a finger (a touch id from 0).
  int pointerId = platform::kMouseLeft;

  // Taps made, and those meant to be wrong.
  std::uint64_t Taps() const { return _taps; }
  std::uint64_t WrongTaps() const { return _wrongTaps; }

 protected:
  void Update(float dt) override;

 private:
  // What each part of the bubble takes next, food first; empty ids for parts that are done.
  std::vector<std::string> Wanted() const;
  tolu::kitchen::mirel::TKMGameHudIngred* ButtonFor(const std::string& id) const;
  tolu::kitchen::mirel::TKMGameHudIngred* WrongButton(const std::vector<std::string>& wanted) const;
  void Press(tolu::kitchen::mirel::TKMGameHudIngred& button);

  float _wait = 0.0F;
  bool _releasePending = false;
  platform::Vec2 _pressedAt;
  std::uint64_t _taps = 0;
  std::uint64_t _wrongTaps = 0;
};

}  // namespace content
