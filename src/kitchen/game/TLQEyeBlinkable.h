#pragma once
// Blinks a set of eyes on a decorative character: open for durationOpen, closed for durationClose,
// and again, until stopped. Its operations are bound to template actions or animation events.

#include <memory>
#include <vector>

#include "core/ObservableTimer.h"
#include "core/RangeData.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace platform {
class SpriteRenderer;
}

namespace tolu::kitchen::mirel {

class TLQEyeBlinkable : public platform::Component {
 public:
  // One eye: where it is drawn and its open and closed sprites.
  struct Model {
    platform::SpriteRenderer* srEye = nullptr;
    platform::SpritePtr sprOpen;
    platform::SpritePtr sprClose;

    void Open();
    void Close();
  };

  std::vector<Model> targets;
  // Seconds the eyes stay open between blinks.
  nuvo::RangeData durationOpen{2.0F, 4.0F};
  // Seconds a blink keeps them closed.
  nuvo::RangeData durationClose{0.1F, 0.15F};

  // Starts blinking (Blink).
  void Play() { Blink(); }
  // Opens every eye and starts the open period; closing and reopening follow by themselves.
  void Blink();
  // Every eye open (true) or closed (false); blinking goes on.
  void SetOpen(bool open);
  // Stops blinking; with shudOpen the eyes open, otherwise they stay as they are.
  void Stop(bool shudOpen);
  bool IsBlinking() const { return _timer != nullptr; }

 protected:
  void Update(float dt) override;

 private:
  void CloseAll();
  void StartTimer(float duration, void (TLQEyeBlinkable::*onDone)());

  std::unique_ptr<nuvo::ObservableTimer> _timer;
};

}  // namespace tolu::kitchen::mirel
