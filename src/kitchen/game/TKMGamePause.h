#pragma once
// The kitchen's pause panel: it slides up over the round when the player pauses and down again on
// resume, and offers leaving to the chefs, playing the round again, more games, and the music and
// sound switches. One slide at a time; the slides run whether or not the round is paused. The scene
// binds the buttons: resume to the round's Resume, the others to the operations here.
//
// Under its buttons the panel shows a row of the studio's promoted games: those of a fetched
// promotion document when one lists any for this platform (also when it arrives while the panel is
// up), else the scene's own; each fetched game's wide picture shows sprPromoPlaceholder until it has
// arrived. A tap on one asks the parental gate before its store page opens. Without any game the
// row is hidden.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "shell/ToluIconMoreGames.h"
#include "tween/InterpolationFloat.h"

namespace platform {
class Image;
class RectTransform;
class SceneObject;
}  // namespace platform
namespace tolu {
class ISceneAudioController;
class ToluPromoFeed;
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
  // The promoted games' row (hidden without games), its slots in order (each a button object with
  // its picture), the canvas units between two slots' centres (the shown ones are centred), the
  // scene's own games and what a fetched game shows until its picture arrives.
  platform::SceneObject* promoRow = nullptr;
  std::vector<platform::SceneObject*> promoSlots;
  std::vector<platform::Image*> promoPictures;
  float promoSpacing = 200.0F;
  std::vector<tolu::ToluIconMoreGames::AppModel> promoGames;
  platform::SpritePtr sprPromoPlaceholder;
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
  // Offers the store page of the promoted game in slot behind the parental gate.
  void OpenPromo(std::size_t slot);
  // The games the row shows now, one per shown slot.
  const std::vector<tolu::ToluIconMoreGames::AppModel>& PromotedGames() const;
  // Flip the game system's music / sound switch and save the settings.
  void ToggleMusic();
  void ToggleSound();

  bool IsAnimating() const { return _tw.has_value(); }

  TKMGamePause();
  ~TKMGamePause() override;

 protected:
  void Update(float dt) override;

 private:
  void Move(platform::Vec3 from, platform::Vec3 to, std::function<void()> onDone);
  void Load(const std::string& scene);
  void RefreshSwitches();
  void RefreshPromos();
  void Play(const char* sfx);

  IKitchenRound* _gc = nullptr;
  std::optional<nuvo::InterpolationFloat> _tw;
  platform::Vec3 _initPos;
  ISceneAudioController* _sfx = nullptr;
  TKMSystem* _sys = nullptr;
  std::unique_ptr<tolu::ToluPromoFeed> _promos;
};

}  // namespace tolu::kitchen::mirel
