#pragma once
// What the kitchen's components ask of the round: whether the round's clock and the customers'
// patience may advance this frame, whether the pause panel is open, the scene's starter and the
// camera the kitchen is drawn with.

#include <memory>
#include <string>

#include "core/NObservable.h"

namespace nuvo {
class ISceneStarter;
}
namespace platform {
class Camera;
}
namespace tolu::charbuilding {
class TChBuilderConfig;
}
namespace tolu::kitchen {
class TKGameModeBundleModel;
}

namespace tolu::kitchen::mirel {

class IKitchenGameController {
 public:
  virtual ~IKitchenGameController() = default;
  // "GO" has been given, the round is not paused and the current customer is not moving.
  virtual bool CanUpdateGameProgress() const = 0;
  virtual nuvo::NObservable<bool>& IsPaused() = 0;
  virtual nuvo::ISceneStarter* SceneStarter() const = 0;
  virtual platform::Camera* RenderCamera() const = 0;
};

class TKMGameHudIngred;

// What the bubble, the tray, the buttons and the chef ask of and report to the round (the kitchen
// controller implements it): the cuisine being played and its level, the character configuration,
// whether the round is played relaxed, and the one report, a button tap. The round owns the order's
// progress: it asks the bubble and the tray to show each tap, then handles a completed order itself.
class IKitchenRound : public IKitchenGameController {
 public:
  virtual const TKGameModeBundleModel& CurMode() const = 0;
  virtual const std::string& CurModeId() const = 0;
  // The cuisine's level, 0-based.
  virtual int CurLevelIdx() const = 0;
  virtual std::shared_ptr<const charbuilding::TChBuilderConfig> CharacterConfig() const = 0;
  // Relaxed play: a wrong ingredient bounces off and keeps the right ones, patience never runs out.
  virtual bool IsRelaxed() const { return false; }
  // An ingredient button was tapped.
  virtual void OnTapHudIngred(TKMGameHudIngred& button) = 0;
};

}  // namespace tolu::kitchen::mirel
