#pragma once
// The bot's hand on the round's ending (--autoplay): once the ending is on screen it taps its buttons
// through real pointer events, as a player would, pausing before each tap: the receipt's OK when
// the coins are banked, then on the result screen either OK (the same cuisine again) or home (back
// to the select scene, where the select bot picks the next chef), and OK on an unlocked ingredient.
// It keeps its hands still once the run's rounds are played, so the rounds runner can end the run.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/input/InputEvent.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

namespace content {

class EndingAutoPlayer : public platform::Component {
 public:
  // Where the bot goes from the result screen.
  enum class Choice { Replay, Home };
  Choice choice = Choice::Home;
  // Seconds the bot looks at a button that has just appeared before tapping it.
  float lookTime = 0.8F;
  // Queues a pointer event as the backend queues a player's.
  std::function<void(const platform::InputEvent&)> injectPointer;
  int pointerId = platform::kMouseLeft;
  // The run's rounds (0: no limit) and those finished, shared with the rounds runner.
  std::uint64_t rounds = 0;
  std::shared_ptr<std::uint64_t> roundsPlayed;

  // Taps made so far.
  int Taps() const { return _taps; }

 protected:
  void Update(float dt) override;

 private:
  // The button to tap now, or none.
  platform::SceneObject* NextButton() const;

  platform::SceneObject* _target = nullptr;
  float _wait = 0.0F;
  bool _pressed = false;
  platform::Vec2 _at;
  int _taps = 0;
};

}  // namespace content
