#pragma once
// The desktop service's full-screen ad: a root object with its own canvas above the game, holding a
// panel that takes every press, the mark kAdMark, a promotion picture with its caption, a countdown
// and a close button.
// The close button works once closeDelay seconds (at most 5) have passed. A rewarded view grants its
// reward once it has been open for rewardedDuration seconds; closing it earlier grants nothing.
// Time is the frame's dt of the view's own update, so a headless run is exact. A tap on the close
// button calls Close.

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace platform {

class Image;
class Scene;
class SceneObject;
class TextLabel;
struct HouseAdPicture;
struct HouseAdSettings;

class HouseAdView : public Component {
 public:
  enum class Kind { Interstitial = 0, Rewarded = 1 };
  // The word at the top of every view: an ad always says that it is one.
  static constexpr const char* kAdMark = "AD";

  // Builds and opens a view as a new root of scene; the view removes its object when it closes.
  static HouseAdView& Open(Scene& scene, Kind kind, const HouseAdPicture& picture, const HouseAdSettings& settings);

  // Raised once, on the update in which a rewarded view's countdown reaches its end.
  Event<> OnRewardEarned;
  // Raised once, when the viewer closes the view with its close button.
  Event<> OnClosed;
  // Raised when the view's object leaves its scene, however that came about.
  Event<> OnGone;

  // The close button: closes the view and raises OnClosed; false, and nothing happens, while the
  // button does not work yet or once the view is closed.
  bool Close();
  // Closes the view without OnClosed (its ad was destroyed).
  void Dismiss();

  Kind GetKind() const { return _kind; }
  bool CanClose() const { return !_closed && _elapsed >= _closeDelay; }
  bool IsClosed() const { return _closed; }
  bool IsRewardEarned() const { return _rewardEarned; }
  // Seconds the view has been open.
  float Elapsed() const { return _elapsed; }
  // Seconds until the close button works; 0 once it does.
  float SecondsUntilClose() const;
  // Seconds until the reward is granted; 0 for an interstitial and once granted.
  float SecondsUntilReward() const;

  // The close button's object (a tap on it calls Close).
  SceneObject* CloseButton() const;
  // The countdown's label: whole seconds left, or empty once nothing is counted.
  TextLabel* Countdown() const { return _countdown; }

 protected:
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void Refresh();

  Kind _kind = Kind::Interstitial;
  float _closeDelay = 5.0F;
  float _rewardDuration = 0.0F;
  float _elapsed = 0.0F;
  bool _closed = false;
  bool _rewardEarned = false;
  Image* _closeButton = nullptr;
  TextLabel* _countdown = nullptr;
  ScopedConnection _closeTap;
};

}  // namespace platform
