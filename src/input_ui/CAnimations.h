#pragma once
// Plays sprite flip-books described by AnimData records and hands each frame to its owner through
// CurSprite, on every Update (not only when the frame changes); nothing is reported during a pause.
// The frame clock restarts from 0 at each frame step, so time past a frame's end is dropped. A
// one-shot animation finishes as its last frame is shown; one with loop n plays n + 1 passes and
// finishes on the step after the last pass without reporting a frame; a negative loop never ends.
// The done callback runs after the animation was cleared, so it may start the next one.
// Not copyable or movable: its timers call back into it.

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ObservableTimer.h"
#include "core/Timer.h"
#include "input_ui/AnimData.h"
#include "platform/base/Event.h"

namespace nuvo {

class CAnimations {
 public:
  // The frame to show.
  platform::Event<const platform::SpritePtr&> CurSprite;

  // Registers each animation by id; a repeated id keeps the first.
  explicit CAnimations(std::vector<AnimData> anims);
  CAnimations(std::initializer_list<AnimData> anims);
  CAnimations(const CAnimations&) = delete;
  CAnimations& operator=(const CAnimations&) = delete;

  // Starts the animation id from its first frame, forward, replacing the running one without its
  // callback; onDone (may be empty) fires when it finishes. An unknown id logs
  // "Can't find anim with id=" + id and leaves no animation running.
  void Play(std::string_view id, std::function<void()> onDone = {});
  // Advances by dt seconds; called by the owner every frame.
  void Update(float dt);
  // Drops the current animation at once, without its callback; the last sprite stays where the owner put it.
  void Stop();

  bool IsPlaying() const { return _current != nullptr; }
  // The running animation; nullptr when none.
  const AnimData* Current() const { return _current; }
  int FrameIndex() const { return _index; }
  // Passes completed by the running animation.
  int LoopCount() const { return _loops; }
  // A pause is under way (no frame is reported).
  bool IsDelaying() const { return _delay.has_value(); }

 private:
  void StartDelay();

  std::map<std::string, AnimData, std::less<>> _anims;
  AnimData* _current = nullptr;
  int _index = 0;
  int _loops = 0;
  bool _backwards = false;
  std::optional<ObservableTimer> _delay;
  Timer _frameTimer{0.0F};
  std::function<void()> _onDone;
  unsigned _playSerial = 0;  // bumped by Play and Stop, so a callback's switch is noticed
};

}  // namespace nuvo
