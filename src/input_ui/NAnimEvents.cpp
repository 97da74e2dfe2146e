/*
 * Turns clip playback into two events that other code can subscribe to. Awake writes the callbacks
 * into the clips, and OnAnimationEvent later receives them and picks the handler by function name.
 */
#include "input_ui/NAnimEvents.h"

#include "platform/anim/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

namespace {
// Both names are written into the clips and compared again on arrival, so the two uses must share
// the same text.
constexpr const char* kStart = "HandleAnimationStart";
constexpr const char* kComplete = "HandleAnimationComplete";
}  // namespace

void NAnimEvents::Awake() {
  _animator = Owner().GetComponent<platform::AnimationPlayer>();
  if (_animator == nullptr) return;
  for (std::size_t i = 0; i < _animator->StateCount(); ++i) {
    platform::AnimationClip& clip = _animator->ClipAt(i);
    CreateAnimEvent(clip, 0.0F, kStart);
    CreateAnimEvent(clip, clip.length, kComplete);
  }
}

void NAnimEvents::CreateAnimEvent(platform::AnimationClip& clip, float time, const std::string& funcName) {
  // The clip's name travels as the parameter, which lets one pair of handlers serve all clips.
  clip.AddEvent(time, funcName, clip.name);
}

void NAnimEvents::OnAnimationEvent(const std::string& functionName, const std::string& parameter) {
  // Other function names are ignored.
  if (functionName == kStart) {
    HandleAnimationStart(parameter);
  } else if (functionName == kComplete) {
    HandleAnimationComplete(parameter);
  }
}

void NAnimEvents::HandleAnimationStart(const std::string& name) { OnAnimStart.Invoke(name); }

void NAnimEvents::HandleAnimationComplete(const std::string& name) { OnAnimComplete.Invoke(name); }

}  // namespace nuvo
