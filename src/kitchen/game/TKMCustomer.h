#pragma once
// A customer behind the counter: a character that rises into view and greets (Show), waits while
// the order bubble shows its order, looks worried or angry as its patience runs low or out, cheers
// when served, and sinks out of view again (Hide). The kitchen controller makes a fixed pool of them
// at scene start, each wearing a random character, and shows one at a time.
//
// Moves are vertical, in the object's local space: from the height the template placed it at
// (visible) down by 1.3 times the figure's height (hidden behind the counter), 0.3 s linear. Hide
// lingers 1 s before it sinks, and that wait counts as moving, since the round's clock and the
// patience bar stand still while the current customer moves.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/CharacterModel.h"
#include "core/RangeData.h"
#include "tween/InterpolationFloat.h"
#include "platform/scene/Component.h"

namespace platform {
class AnimationPlayer;
class SpriteRenderer;
}  // namespace platform
namespace tolu {
class ISceneAudioController;
class ToluCookCustomerEyes;
class ToluCookCustomerMouth;
}  // namespace tolu
namespace tolu::charbuilding {
class TChBuilderConfig;
class TChCharacter;
}  // namespace tolu::charbuilding

namespace tolu::kitchen::mirel {

class IKitchenGameController;

class TKMCustomer : public platform::Component {
 public:
  static constexpr float kMoveDuration = 0.3F;  // seconds of a rise or a sink
  static constexpr float kHideDelay = 1.0F;     // seconds Hide lingers before sinking
  static constexpr float kHideDepth = 1.3F;     // figure heights below the visible position

  // Sprites whose combined bounds give the figure's height (template).
  std::vector<platform::SpriteRenderer*> srBounds;
  // The character view (template).
  charbuilding::TChCharacter* character = nullptr;
  // Plays "Idle" and "RaiseHands" (template).
  platform::AnimationPlayer* animator = nullptr;
  ToluCookCustomerEyes* eyes = nullptr;
  ToluCookCustomerMouth* mouth = nullptr;

  // The model this customer wears.
  charbuilding::CharacterModelPtr CharModel;
  // Orders this customer received during the round.
  int Likes = 0;
  // Of those, the orders served without a mistake (the round ending gives a star for each, up to three).
  int PerfectOrders = 0;

  // Set-up, once: keeps the model and the controller, takes the scene's sound player, records the
  // visible and hidden heights, dresses the character, and leaves the object hidden and inactive.
  // patienceSpeed is accepted for the controller's sake and not used.
  void Init(IKitchenGameController& gc, std::shared_ptr<const charbuilding::TChBuilderConfig> chConfig,
            charbuilding::CharacterModelPtr chModel, nuvo::RangeData patienceSpeed = {});
  // Activates the object, resets the face and rises; when up, greets and then runs onDone (may be
  // empty).
  void Show(std::function<void()> onDone = {});
  // Lingers 1 s, then sinks; onDone (may be empty) runs when down. The object stays active.
  void Hide(std::function<void()> onDone = {});
  // Mood reactions: worried ("sigh"), angry ("angry"), and served (happy eyes, raised hands, a
  // "grateful" phrase, one more like).
  void SetWorry();
  void SetAngry();
  void SetComplete();
  // Says a random phrase of the tag; nothing when the tag has none.
  void TalkByTag(const std::string& tag);
  void Greet() { TalkByTag("greetings"); }
  // A neutral face, blinking, and the idle animation.
  void ResetToInit();

  // A move runs: from the start of Show or Hide (Hide's wait included) until it ends.
  bool IsMoving() const { return _tw.has_value(); }
  // Local heights of the visible and hidden positions.
  float ShowY() const { return _showY; }
  float HideY() const { return _hideY; }

 protected:
  void Update(float dt) override;

 private:
  // Jumps to fromY and moves to toY over kMoveDuration after delay seconds, replacing any running
  // move (whose onDone then never runs).
  void Move(float fromY, float toY, float delay, std::function<void()> onDone);
  void SetLocalY(float y);
  // The height of the union of srBounds' drawn boxes (renderers without a sprite left out).
  float BoundsHeight() const;

  IKitchenGameController* _gc = nullptr;
  ISceneAudioController* _sfx = nullptr;
  std::optional<nuvo::InterpolationFloat> _tw;
  float _showY = 0.0F;
  float _hideY = 0.0F;
};

}  // namespace tolu::kitchen::mirel
