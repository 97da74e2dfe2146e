#pragma once
// One animation: curves on properties of the animated object or of its descendants, a length in
// seconds, whether it loops, and events at times that call a named handler. Content builds clips in
// code with the chained helpers:
//
//   AnimationClip("Wave", 1.0F, true)
//       .Rotate("Body/Hand", {{0.0F, -20.0F}, {0.5F, 20.0F}, {1.0F, -20.0F}})
//       .Fade("", {{0.0F, 1.0F}, {1.0F, 0.5F}})
//       .AddEvent(0.5F, "OnWave");
//
// A path names a descendant of the animated object by "/"-separated names; "" is the object itself.
// Colour and sprite curves act on the target's SpriteRenderer, or its Image when it has no
// SpriteRenderer. A target that is missing when the clip is sampled is skipped.

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/SpriteCurve.h"
#include "platform/base/Math.h"

namespace platform {

// The animatable channels: the local transform and the colour of a SpriteRenderer or Image.
enum class AnimProperty {
  PositionX, PositionY, PositionZ,  // local position, world units
  Rotation,                         // local rotation, degrees
  ScaleX, ScaleY, ScaleZ,           // local scale
  ColorR, ColorG, ColorB, ColorA,   // tint channels in [0, 1]; ColorA is the alpha
};

struct CurveBinding {
  std::string path;
  AnimProperty property = AnimProperty::PositionX;
  AnimationCurve curve;
};

struct SpriteBinding {
  std::string path;
  SpriteCurve curve;
};

// An event calls the handlers named functionName with stringParameter.
struct AnimationEvent {
  float time = 0.0F;  // seconds from the start of the clip, in [0, length]
  std::string functionName;
  std::string stringParameter;
};

// A key of a multi-channel helper (Move, Scale, Tint).
template <class T>
struct AnimKey {
  float time = 0.0F;
  T value{};
};

class AnimationClip {
 public:
  // Shown in diagnostics and handed to start and end handlers; the state name when left empty.
  std::string name;
  // Seconds of one pass; a clip of length 0 or less is a still pose that ends at its first step.
  float length = 0.0F;
  // A looping clip starts over at its end; a once clip holds its last pose.
  bool loop = false;

  AnimationClip() = default;
  AnimationClip(std::string clipName, float clipLength, bool looping = false);

  // Adds one channel's curve on the object at path.
  AnimationClip& Curve(std::string path, AnimProperty property, AnimationCurve curve);
  // Local position keys (x, y and z curves).
  AnimationClip& Move(const std::string& path, std::initializer_list<AnimKey<Vec3>> keys);
  // Local rotation keys, degrees.
  AnimationClip& Rotate(std::string path, std::initializer_list<Keyframe> keys);
  // Local scale keys (x, y and z curves).
  AnimationClip& Scale(const std::string& path, std::initializer_list<AnimKey<Vec3>> keys);
  // Tint keys, alpha included (four curves).
  AnimationClip& Tint(const std::string& path, std::initializer_list<AnimKey<Color>> keys);
  // Alpha keys alone.
  AnimationClip& Fade(std::string path, std::initializer_list<Keyframe> keys);
  // Sprite swaps at key times (stepped).
  AnimationClip& Sprites(std::string path, SpriteCurve curve);
  // An event at time (clamped to [0, length]) that calls the handlers named functionName with parameter.
  AnimationClip& AddEvent(float time, std::string functionName, std::string parameter = {});

  const std::vector<CurveBinding>& Curves() const { return _curves; }
  const std::vector<SpriteBinding>& SpriteTracks() const { return _sprites; }
  // Ascending by time; events at one time in the order added.
  const std::vector<AnimationEvent>& Events() const { return _events; }
  // Changes whenever an event is added, so a dispatch under way can tell its list moved.
  unsigned EventsVersion() const { return _eventsVersion; }

 private:
  std::vector<CurveBinding> _curves;
  std::vector<SpriteBinding> _sprites;
  std::vector<AnimationEvent> _events;
  unsigned _eventsVersion = 0;
};

}  // namespace platform
