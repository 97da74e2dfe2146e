#pragma once
// Rounds in a row for a run that asks for them (--rounds, --autoplay): when a round is over it counts
// it, then after a short wait either ends the run (the count reached) or plays the kitchen again.
// Without either request it does nothing, and the round's end stays on screen.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace tolu::kitchen::mirel {
class TKMGameController;
}

namespace content {

class KitchenRoundRunner : public platform::Component {
 public:
  tolu::kitchen::mirel::TKMGameController* controller = nullptr;
  // Rounds to play; 0: no limit.
  std::uint64_t rounds = 0;
  // Whether the kitchen is played again after a round when no count was given.
  bool replay = false;
  // Whether the runner itself loads the next round; off when the bot taps through the ending.
  bool reload = true;
  // Seconds between the end of a round and the next one (or the end of the run): long enough for the
  // ending's receipt to print and bank the round's coins.
  float wait = 6.0F;
  std::function<void()> quit;
  // Rounds finished in the run, kept across reloads of the scene.
  std::shared_ptr<std::uint64_t> roundsPlayed;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  platform::ScopedConnection _gameOver;
  float _left = -1.0F;  // seconds until the next step; negative while the round runs
};

}  // namespace content
