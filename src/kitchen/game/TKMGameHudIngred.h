#pragma once
// An ingredient button of the kitchen: a key showing the ingredient's thumbnail, or a padlock while
// the ingredient is locked. A press squashes the key, which springs back; a tap (a press released
// inside the button's rectangle, through the platform's pointer events) pulses the picture and, unless
// locked, reports the button to the round. A tapped locked button wiggles its padlock, sounds
// "locked" and shows for a moment the level that opens it (a badge over the padlock). The round
// shakes a button whose ingredient was wrong and makes the one the tutorial points at glow. A button
// that was never initialised (more buttons than ingredients) ignores taps.

#include <memory>
#include <string>

#include "input_ui/NTappableUI.h"
#include "kitchen/rules/TKOrderType.h"
#include "platform/base/Event.h"
#include "platform/render/Sprite.h"
#include "tween/ToluPulser.h"

namespace platform {
class Image;
class TextLabel;
class Transform;
}

namespace tolu::kitchen::mirel {

class IKitchenRound;

class TKMGameHudIngred : public nuvo::NTappableUI {
 public:
  static constexpr float kSquashDuration = 0.3F;  // seconds of the press's squash and spring back
  static constexpr float kShakeDuration = 0.35F;  // seconds of a wrong ingredient's shake
  static constexpr float kShakeDegrees = 9.0F;
  static constexpr float kWiggleDuration = 0.5F;  // seconds of the padlock's wiggle
  static constexpr float kWiggleDegrees = 18.0F;
  static constexpr float kBadgeDuration = 1.6F;   // seconds the unlock level stays up
  static constexpr float kGlowPeriod = 0.9F;      // seconds of one breath of the glow
  static constexpr const char* SfxLocked = "locked";

  // The ingredient's id and which part of an order it belongs to.
  std::string Id;
  TKOrderType OrderType = TKOrderType::Food;
  bool IsLocked = false;

  // The key, the ingredient's thumbnail and the padlock.
  platform::Image* imgBase = nullptr;
  platform::Image* imgContent = nullptr;
  platform::Image* imgLocked = nullptr;
  // The key's picture while locked.
  platform::SpritePtr sprBaseLocked;
  // What squashes and shakes: the key with its pictures (may be null).
  platform::Transform* face = nullptr;
  // The glow behind the key, the badge with the level that unlocks the ingredient and its number
  // (each may be null).
  platform::Image* imgGlow = nullptr;
  platform::SceneObject* badge = nullptr;
  platform::TextLabel* txtBadge = nullptr;

  // Once per button that has an ingredient: stores the values; a locked button shows the padlock on
  // the grey key, an unlocked one the thumbnail "thumb_<id>" of the cuisine at its native size; the
  // button starts taking taps through the round's camera.
  // unlockLevel is the 1-based level that opens a locked ingredient (shown on its badge).
  void Init(IKitchenRound& gc, const std::string& id, TKOrderType oType, bool isLocked, int unlockLevel = 0);
  // What a tap does: the pulse, and the report unless locked; a locked one wiggles, sounds and shows
  // its level.
  void Tap();
  // A short side-to-side shake of the key (a wrong ingredient).
  void Shake();
  // The breathing glow behind the key on or off.
  void SetGlow(bool on);

  bool IsInitialised() const { return _gc != nullptr; }
  // The picture that pulses: the thumbnail, or the padlock while locked; nullptr before Init.
  platform::Image* PulseTarget() const { return _pulseTarget; }
  bool IsPulsing() const { return _pulser && _pulser->IsPulsing(); }
  bool IsGlowing() const { return _glow; }
  bool IsShaking() const { return _shakeT < kShakeDuration; }
  bool IsWiggling() const { return _wiggleT < kWiggleDuration; }
  bool IsBadgeShown() const { return _badgeT < kBadgeDuration; }
  int UnlockLevel() const { return _unlockLevel; }

 protected:
  void Update(float dt) override;

 private:
  IKitchenRound* _gc = nullptr;
  platform::Image* _pulseTarget = nullptr;
  std::unique_ptr<ToluPulser> _pulser;
  platform::ScopedConnection _tapLink;
  platform::ScopedConnection _pressLink;
  int _unlockLevel = 0;
  bool _glow = false;
  float _glowT = 0.0F;
  // Seconds since each effect began; at or past its duration it is over.
  float _squashT = kSquashDuration;
  float _shakeT = kShakeDuration;
  float _wiggleT = kWiggleDuration;
  float _badgeT = kBadgeDuration;
};

}  // namespace tolu::kitchen::mirel
