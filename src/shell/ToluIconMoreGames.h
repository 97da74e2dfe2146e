#pragma once
// The menu's more-games icon: a picture and caption of one of the studio's other games, which swings
// in along an arc, wobbles now and then to be noticed, changes to the next game every delayShowNext
// seconds, and opens the shown game's store page when tapped (then moves on to the next game at
// once). An "AD" marker (txtAd) says that it is a promotion, on builds for the Google store.
//
// The component sits on a holder that stays active, and moves `icon`, a child rectangle that is
// deactivated while hidden, so that the cycling keeps its pace while the icon is away (the timer runs
// from Init). Taps on the icon's picture reach the holder. Positions are the icon's anchored
// positions in canvas units; times are seconds.
//
// Init also follows the engine's promotion system: once a fetched document lists games for this
// platform (at Init or arriving later), they replace the scene's games, each shown with
// sprPlaceholder until its picture has arrived. An icon asked to show while it had no game swings
// in when games arrive.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ObservableTimer.h"
#include "platform/base/Math.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"
#include "tween/NBezierCurve.h"
#include "tween/NSmoothPingPong.h"

namespace platform {
class Image;
class RectTransform;
class TextLabel;
}  // namespace platform
namespace nuvo {
class ISceneStarter;
}

namespace tolu {

class ToluPromoFeed;

class ToluIconMoreGames : public platform::Component, public platform::IPointerClickHandler {
 public:
  // One promoted game (scene data).
  struct AppModel {
    std::string id;
    std::string desc;  // the caption shown under the picture
    platform::SpritePtr sprite;
    std::string iosUrl;
    std::string googleUrl;
    std::string webUrl;
    // For a game of the fetched document: where its picture comes from (sprite stays null until
    // it has arrived). Empty for the scene's own games.
    std::string pictureUrl;

    // The link for the running platform: iosUrl on iOS, webUrl in a web build, else googleUrl.
    std::string Url() const;
  };

  // The wobble: degrees either way, seconds per leg, legs, and the rest before each wobble.
  static constexpr float ShakeDegrees = 2.0F;
  static constexpr float ShakeLeg = 0.2F;
  static constexpr int ShakeLegs = 4;
  static constexpr float ShakePause = 1.5F;

  std::vector<AppModel> models;
  platform::Image* imgIcon = nullptr;
  platform::TextLabel* txtDesc = nullptr;
  platform::TextLabel* txtAd = nullptr;  // its object is shown or hidden as a whole
  // Shown on imgIcon in place of a game's picture that has not arrived yet.
  platform::SpritePtr sprPlaceholder;
  // What moves, shakes and hides; this object's own rectangle when unset.
  platform::RectTransform* icon = nullptr;
  // Shown and hidden places, and the arc's control point as an offset from their midpoint.
  platform::Vec2 showPos{};
  platform::Vec2 hidePos{};
  platform::Vec2 controlPos{};
  float durationMove = 1.0F;
  float durationFade = 0.5F;
  float delayShowNext = 3.0F;

  // Puts the icon hidden at hidePos, shows the "AD" marker only for the Google store, starts the
  // cycling and follows the promotion system of the starter's engine (null: the running engine; no
  // promotion system: the scene's games only).
  ToluIconMoreGames& Init(nuvo::ISceneStarter* starter);
  // Shown: activates the icon, renders the current game and swings it from hidePos to showPos, then
  // starts the wobble. Hidden: swings it back and deactivates it. onDone (may be empty) runs at the
  // end of the move. A new Show replaces a running move, whose onDone then never runs.
  void Show(bool flag, std::function<void()> onDone);
  // Puts the current game's caption and picture (or sprPlaceholder) up, fading both in from alpha 0
  // over durationFade.
  void Render();
  // With two games or more: the next one (after the last, the first), rendered, and the next change
  // scheduled. With fewer, nothing.
  void SetNextModel();
  // The next change after delayShowNext seconds, replacing any wait already running.
  void ScheduleAutoNext();
  // The wobble of the icon's rotation; it starts again each time it ends.
  void Shake();

  // Opens the current game's link, then shows the next game.
  void OnPointerClick(const platform::PointerEventData& eventData) override;

  // models[index of the current game], or null when there is none.
  const AppModel* CurModel() const;
  int CurModelIdx() const { return _curModelIdx; }
  bool IsMoving() const { return _bezier.has_value(); }
  bool IsShaking() const { return _twShake.has_value(); }
  // Whether models came from a fetched promotion document.
  bool ShowsFetchedGames() const;

  ToluIconMoreGames();
  ~ToluIconMoreGames() override;

 protected:
  void Update(float dt) override;

 private:
  platform::RectTransform* _rt = nullptr;
  std::optional<nuvo::NBezierCurve> _bezier;
  std::optional<nuvo::NSmoothPingPong> _twShake;
  int _curModelIdx = 0;
  std::optional<nuvo::ObservableTimer> _delayer;
  std::optional<nuvo::InterpolationFloat> _twFade;
  std::unique_ptr<ToluPromoFeed> _feed;
  bool _wantShown = false;  // the last Show asked for the icon to be up
};

}  // namespace tolu
