#pragma once
// Placed beside an animation player, reports the start and the end of every clip by the clip's name:
// when its object is built it adds to each of the player's clips an event at 0 calling
// "HandleAnimationStart" and one at the clip's length calling "HandleAnimationComplete".

#include <string>

#include "platform/anim/IAnimationEventReceiver.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class AnimationClip;
class AnimationPlayer;
}  // namespace platform

namespace nuvo {

class NAnimEvents : public platform::Component, public platform::IAnimationEventReceiver {
 public:
  // A clip started a pass; its name.
  platform::Event<const std::string&> OnAnimStart;
  // A clip reached its end; its name.
  platform::Event<const std::string&> OnAnimComplete;

  // Fires OnAnimStart(name).
  virtual void HandleAnimationStart(const std::string& name);
  // Fires OnAnimComplete(name).
  virtual void HandleAnimationComplete(const std::string& name);
  // Adds to clip an event at time (seconds) calling the handler funcName with the clip's name.
  void CreateAnimEvent(platform::AnimationClip& clip, float time, const std::string& funcName);

  void OnAnimationEvent(const std::string& functionName, const std::string& parameter) override;
  // The player on this object; nullptr when there is none.
  platform::AnimationPlayer* Animator() const { return _animator; }

 protected:
  void Awake() override;

 private:
  platform::AnimationPlayer* _animator = nullptr;
};

}  // namespace nuvo
