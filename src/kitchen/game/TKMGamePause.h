#pragma once
// The kitchen's pause panel: it slides up over the round when the player pauses and down again on
// resume, and offers leaving to the chefs, playing the round again, more games, and the music and
// sound switches. One slide at a time; the slides run whether or not the round is paused. The scene
// binds the buttons: resume to the round's Resume, the others to the operations here.

#include <functional>
#include <optional>
#include <string>

#include "platform/base/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class Image;
class RectTransform;
class SceneObject;
}  // namespace platform
namespace tolu {
class ISceneAudioController;
}

namespace tolu::kitchen::mirel {

class IKitchenRound;
class TKMSystem;

class TKMGamePause : public platform::Component {
 public:
  static constexpr const char* SfxSlide = "pop";
  static constexpr const char* SfxButton = "tap";
  // World units below its place the panel slides from and to, and the slide's seconds.
  static constexpr float SlideDistance = 1.0F;
  static constexpr float SlideDuration = 0.3F;

  // Scene data: the sliding panel, the switches' icons and their pictures.
  platform::RectTransform* panel = nullptr;
  // The more-games button, hidden at Init when the platform has no more-games link (scene data).
  platform::SceneObject* btnMoreGames = nullptr;
  platform::Image* imgMusic = nullptr;
  platform::Image* imgSound = nullptr;
  platform::SpritePtr sprMusicOn;
  platform::SpritePtr sprMusicOff;
  platform::SpritePtr sprSoundOn;
  platform::SpritePtr sprSoundOff;
  // Loads a scene by name, leaving the round. Unset: the platform's scene manager loads it at the end
  // of the frame.
  std::function<void(const std::string& scene)> loadScene;

  // Remembers gc, takes the scene's sound player and the game system, takes the panel's world
  // position as its place, shows the switches as they are and hides the pause object.
  void Init(IKitchenRound& gc);
  // Ignored during a slide; else shows the pause object, plays SfxSlide and slides the panel up into
  // its place.
  void Show();
  // Ignored during a slide (onDone does not run then); else plays SfxSlide, slides the panel down
  // out of its place, runs onDone and hides the pause object.
  void Hide(std::function<void()> onDone);
  // Leave the round for the chefs ("Select"): no ending, no level progress, no coins.
  void BackToMenu();
  // Abandon the round and start a new one of the same cuisine ("Game").
  void Restart();
  // Offers the developer's page of more games for the running platform (ToluConstants::MoreGamesUrl)
  // behind the parental gate; the round stays paused behind the panel.
  void MoreGames();
  // Flip the game system's music / sound switch and save the settings.
  void ToggleMusic();
  void ToggleSound();

  bool IsAnimating() const { return _tw.has_value(); }

 protected:
  void Update(float dt) override;

 private:
  void Move(platform::Vec3 from, platform::Vec3 to, std::function<void()> onDone);
  void Load(const std::string& scene);
  void RefreshSwitches();
  void Play(const char* sfx);

  IKitchenRound* _gc = nullptr;
  std::optional<nuvo::InterpolationFloat> _tw;
  platform::Vec3 _initPos;
  ISceneAudioController* _sfx = nullptr;
  TKMSystem* _sys = nullptr;
};

}  // namespace tolu::kitchen::mirel
