#pragma once
// The characters' animation states, as clips on the character root's animation player. They move
// only the rig's children (the arms swing at the shoulders, the face bobs), never the root, so the
// root stays free for whoever places the character.

#include "platform/anim/AnimationClip.h"

namespace content {

inline constexpr const char* kStateIdle = "Idle";
inline constexpr const char* kStateRaiseHands = "RaiseHands";
inline constexpr const char* kStateCook = "Cook";

// Breathing: the face bobs and the arms sway a little; loops every 2 s.
platform::AnimationClip IdleClip();
// Both hands up beside the head and a small hop, 1 s, once (then "Idle").
platform::AnimationClip RaiseHandsClip();
// Stirring: the arms work in front of the body twice, 0.9 s, once (then "Idle").
platform::AnimationClip CookClip();

}  // namespace content
