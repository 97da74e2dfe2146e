#pragma once
// Plays one of its named states at a time; each state is a clip. Stepped by its own Update(dt) while
// enabled and active, at `speed` times the frame's time. Starting a state replaces the running one at
// once (no blending) and writes its first pose right away.
//
// Clip events: an event fires once per pass when the play time reaches it (an event at 0 fires at
// the start of each pass, one at the length at the end of each pass; a once clip's end event fires
// once). A fired event calls, in order, the handlers added under its function name, then every
// IAnimationEventReceiver component on the player's object. When a handler starts another state,
// the rest of the old clip's events for that step are dropped.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/anim/AnimationClip.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace platform {

class AnimationPlayer : public Component {
 public:
  using EventHandler = std::function<void(const std::string& parameter)>;

  // Play-rate factor; 1 plays in real time, 0 freezes, negative values count as 0.
  float speed = 1.0F;
  // The state entered at Start when none was played before; empty: the first state added.
  std::string defaultState;

  // Adds (or replaces) the state stateName playing clip; nextState, when not empty, is entered when a
  // once clip ends. The clip takes the state's name when it has none. Returns the stored clip.
  AnimationClip& AddState(std::string stateName, AnimationClip clip, std::string nextState = {});
  bool HasState(std::string_view stateName) const;
  // The clip of a state; nullptr for an unknown name.
  AnimationClip* GetClip(std::string_view stateName);
  std::size_t StateCount() const { return _states.size(); }
  const std::string& StateNameAt(std::size_t index) const { return _states.at(index).name; }
  AnimationClip& ClipAt(std::size_t index) { return _states.at(index).clip; }

  // Starts stateName from normalizedTime (0 = its start) even when it is the current state. An unknown
  // name logs "Can't find anim with id=" + name, changes nothing and returns false.
  bool Play(std::string_view stateName, float normalizedTime = 0.0F);
  // The state playing; empty before any.
  const std::string& CurrentState() const;
  bool IsInState(std::string_view stateName) const { return !_states.empty() && CurrentState() == stateName; }
  // Time played in the state over the clip's length, passes included (1.25 is a quarter into the
  // second pass of a loop); a finished once clip reads 1.
  float NormalizedTime() const;
  // Seconds into the current pass.
  float PassTime() const { return _time; }
  // A once clip that reached its end (and holds its last pose).
  bool IsFinished() const { return _finished; }

  // Adds a handler for the events named functionName; it receives the event's string parameter.
  Connection AddEventHandler(const std::string& functionName, EventHandler handler);

  // Advances the play time by dt seconds (already scaled by speed), firing events and writing the pose.
  void Advance(float dt);
  // Writes the current state's pose at the current time.
  void Sample();

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  struct State {
    std::string name;
    AnimationClip clip;
    std::string nextState;
  };
  // Fires the events with from < time <= to (from <= time when inclusive); false when a handler
  // started another state.
  bool FireEvents(const AnimationClip& clip, float from, float to, bool inclusive);
  void Dispatch(const AnimationEvent& e);
  State* Current() { return _current < _states.size() ? &_states[_current] : nullptr; }
  const State* Current() const { return _current < _states.size() ? &_states[_current] : nullptr; }

  std::deque<State> _states;  // a deque, so the clip references handed out stay valid
  std::map<std::string, Event<const std::string&>, std::less<>> _handlers;
  std::size_t _current = static_cast<std::size_t>(-1);
  float _time = 0.0F;     // seconds into the current pass
  int _passes = 0;        // completed passes of a looping clip
  bool _freshPass = true; // events at the pass's start time are still due
  bool _finished = false;
  unsigned _playSerial = 0;  // bumped by every Play, so a dispatch notices a switch
};

}  // namespace platform
