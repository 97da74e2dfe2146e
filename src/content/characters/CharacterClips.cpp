/*
 * Builds the clips as chained tracks of {seconds, value} keys, each track addressed by a child
 * path below the character root. The paths must match the object names BuildCharacterRig creates.
 * Every track starts and ends at 0, so the idle loop closes without a jump and the one-shot clips
 * hand back a rig at rest.
 */
#include "content/characters/CharacterClips.h"

namespace content {

// Rotations are counter-clockwise degrees: the screen-left arm swings outwards with negative angles,
// the mirrored screen-right arm with positive ones.

platform::AnimationClip IdleClip() {
  // HairBack hangs under Rig, not under Face, so it needs the same keys as the face to stay with
  // the head.
  return platform::AnimationClip(kStateIdle, 2.0F, true)
      .Curve("Rig/Face", platform::AnimProperty::PositionY, {{0.0F, 0.0F}, {1.0F, -0.03F}, {2.0F, 0.0F}})
      .Curve("Rig/HairBack", platform::AnimProperty::PositionY, {{0.0F, 0.0F}, {1.0F, -0.03F}, {2.0F, 0.0F}})
      .Rotate("Rig/ArmL", {{0.0F, 0.0F}, {1.0F, -3.0F}, {2.0F, 0.0F}})
      .Rotate("Rig/ArmR", {{0.0F, 0.0F}, {1.0F, 3.0F}, {2.0F, 0.0F}});
}

platform::AnimationClip RaiseHandsClip() {
  // The arms are up at 0.15 s and hold until 0.8 s, while the hop on Rig lands at 0.3 s.
  return platform::AnimationClip(kStateRaiseHands, 1.0F, false)
      .Rotate("Rig/ArmL", {{0.0F, 0.0F}, {0.15F, -125.0F}, {0.8F, -125.0F}, {1.0F, 0.0F}})
      .Rotate("Rig/ArmR", {{0.0F, 0.0F}, {0.15F, 125.0F}, {0.8F, 125.0F}, {1.0F, 0.0F}})
      .Curve("Rig", platform::AnimProperty::PositionY, {{0.0F, 0.0F}, {0.15F, 0.12F}, {0.3F, 0.0F}});
}

platform::AnimationClip CookClip() {
  // ArmL peaks at 35 degrees at 0.15 s and 0.45 s, easing back to 10 in between.
  return platform::AnimationClip(kStateCook, 0.9F, false)
      .Rotate("Rig/ArmL", {{0.0F, 0.0F}, {0.15F, 35.0F}, {0.3F, 10.0F}, {0.45F, 35.0F}, {0.6F, 10.0F}, {0.9F, 0.0F}})
      .Rotate("Rig/ArmR", {{0.0F, 0.0F}, {0.15F, -20.0F}, {0.3F, -5.0F}, {0.45F, -20.0F}, {0.6F, -5.0F}, {0.9F, 0.0F}})
      .Curve("Rig/Face", platform::AnimProperty::PositionY, {{0.0F, 0.0F}, {0.3F, -0.04F}, {0.6F, 0.0F}, {0.9F, 0.0F}});
}

}  // namespace content
