#pragma once
// The busy indicator: a global overlay with a looping dance that a system shows while it waits for
// something outside the game (a download, an ad), optionally with a time-out after which it hides
// by itself. The indicator object is made from its template on first show and kept.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "core/ObservableTimer.h"
#include "input_ui/CAnimations.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace platform {
class Image;
class TextLabel;
}  // namespace platform

namespace tolu {

// The indicator: the frames resourcePath/frame_1 .. frame_<maxFrame> played in a loop on imgActor.
class ToluLoadingObject : public platform::Component {
 public:
  platform::Image* imgActor = nullptr;
  platform::TextLabel* txtLoading = nullptr;
  // Seconds per frame.
  float duration = 0.06F;
  std::string resourcePath = "loading";
  int maxFrame = 15;
  std::string animId = "floss";

  // Loads the frames (a missing one is left out), shows the first and starts the loop.
  void Init();
  std::size_t FrameCount() const { return _sprites.size(); }

 protected:
  void Update(float dt) override;

 private:
  std::unique_ptr<nuvo::CAnimations> _animController;
  std::vector<platform::SpritePtr> _sprites;
  platform::ScopedConnection _frameLink;
};

class ToluLoading : public platform::Component, public nuvo::ISystem {
 public:
  platform::TemplatePtr templateLoadingObj;

  // The system's template "ToluLoading": the indicator on a canvas above the scenes, the dancing
  // frames over a soft veil.
  static platform::TemplatePtr Template();

  void InitSystem() override {}
  // Hides the indicator.
  void StartSystem(nuvo::NEngine& gameEngine) override;
  // Advances the time-out.
  void UpdateSystem(float dt) override;

  // Shows (flag) or hides the indicator; nothing when it already is so. Showing with a timeout over
  // 0.1 s hides it by itself after that many seconds; hiding drops the time-out.
  void Show(bool flag, float timeout = 0.0F);
  bool IsShowing() const { return _isShowing; }
  ToluLoadingObject* Indicator() const { return _obj; }

 private:
  ToluLoadingObject* _obj = nullptr;
  std::optional<nuvo::ObservableTimer> _timer;
  bool _isShowing = false;
  bool _hideDue = false;
};

}  // namespace tolu
