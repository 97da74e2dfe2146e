#pragma once
// Cycles the mouth of a decorative character through its sprites while it talks. Its operations
// are bound to template actions or animation events.

#include <memory>
#include <vector>

#include "core/PeriodicTimer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace platform {
class SpriteRenderer;
}

namespace tolu::kitchen::mirel {

class TLQMouthTalkable : public platform::Component {
 public:
  platform::SpriteRenderer* srMouth = nullptr;
  // The mouth frames, cycled in order; the first is also the closed mouth.
  std::vector<platform::SpritePtr> mouthSprites;

  // Shows the mouth and moves to the next sprite every eachDuration seconds, for ever (wrapping).
  void Talk(float eachDuration);
  // Stops the cycle and shows the first sprite (none when there is none); the next Talk carries on
  // from where this one stopped.
  void Stop();
  bool IsTalking() const { return _timer != nullptr; }
  int CurIdx() const { return _curIdx; }

 protected:
  void Update(float dt) override;

 private:
  void Next();

  int _curIdx = -1;
  std::unique_ptr<nuvo::PeriodicTimer> _timer;
};

}  // namespace tolu::kitchen::mirel
