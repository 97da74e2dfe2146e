#pragma once
// One podium of the character list: a character standing on it, or, on the first podium, the
// placeholder for a new character. It is told about every touch of the scene (world points) and
// decides whether the touch was a tap on it: the touch must come down inside one of its sprites
// (the podium and the character's parts, or the placeholder) and move no more than MaxTapTravel world
// units before it is released. While pressed it is drawn 0.05 smaller.

#include <optional>
#include <vector>

#include "characters/CharacterModel.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "tween/InterpolationFloat.h"
#include "tween/LerpFloatModel.h"

namespace platform {
class SpriteRenderer;
}

namespace tolu::charbuilding {

class TChCharacter;
class TChSelectCharController;
class TChSelectCharPlaceholder;

class TChSelectCharItem : public platform::Component {
 public:
  // World units a touch may travel and still be a tap.
  static constexpr float MaxTapTravel = 0.1F;
  // How much smaller (scale) a pressed podium is drawn.
  static constexpr float PressShrink = 0.05F;

  // Template data: the character (a TChCharacter on its root) and the placeholder (a
  // TChSelectCharPlaceholder on its root), cloned under the podium; the podium's sprite.
  platform::TemplatePtr templateCharacter;
  platform::TemplatePtr templatePlaceholder;
  platform::SpriteRenderer* srPodium = nullptr;
  // Seconds of the press and release animations.
  float durationFocus = 0.1F;
  // Raised by a tap on it.
  platform::Event<> OnTap;

  // Places the podium at world x and fills it: the character of model, or the placeholder showing fee
  // when model is null.
  void Init(TChSelectCharController& controller, CharacterModelPtr model, int fee, float x);

  // A touch came down at pos (world): true when it landed on the podium, which then presses in.
  bool OnPointerDown(platform::Vec2 pos);
  // The touch moved to pos: more than MaxTapTravel from where it came down makes it a drag.
  void OnDrag(platform::Vec2 pos);
  // The touch ended at pos: true (after raising OnTap) when it was a tap on this podium.
  bool OnPointerUp(platform::Vec2 pos);
  // Presses in (true) or springs back (false) over durationFocus.
  void AnimatePress(bool pressed);

  const CharacterModelPtr& Model() const { return _model; }
  bool IsPlaceholder() const { return Placeholder != nullptr; }
  bool IsFocused() const { return _isFocused; }
  // The character standing on it; nullptr on the placeholder's podium.
  TChCharacter* Character() const { return _character; }
  const std::vector<platform::SpriteRenderer*>& TapRenderers() const { return _tapRenderers; }

  // Set by Init on the placeholder's podium.
  TChSelectCharPlaceholder* Placeholder = nullptr;

 protected:
  void Update(float dt) override;

 private:
  bool Inside(platform::Vec2 pos) const;

  TChSelectCharController* _controller = nullptr;
  TChCharacter* _character = nullptr;
  std::vector<platform::SpriteRenderer*> _tapRenderers;
  CharacterModelPtr _model;
  nuvo::LerpFloatModel _pulseModel{1.0F, 1.0F - PressShrink};
  std::optional<nuvo::InterpolationFloat> _tw;
  platform::Vec2 _initDragPos;
  float _dragDistance = MaxTapTravel;
  bool _isFocused = false;
  bool _hasDragged = false;
};

}  // namespace tolu::charbuilding
