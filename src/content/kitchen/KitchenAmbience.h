#pragma once
// The kitchen's gentle life: props of each cuisine's restaurant that the background art leaves free to
// move (a house plant swaying over its pot at the counter's sides, clouds drifting in the windows,
// steam rising from a simmering pot or a cup of tea). Built when the scene's controllers start and the
// cuisine is known (KitchenDecor calls Build), then stepped by the component every frame with the
// frame time, through the game's own ping-pong tweens. Nothing here draws from the random source, so
// a seeded round plays the same with or without its decor. The side props stand outside the central
// 1440 pixels, so they fill a wide screen's sides and never cover what matters at 4:3. The still props
// on the walls (shelves, menu boards, pictures, a clock) stand in the gaps the chef, the customer, the
// bubble, the lamps and the HUD leave, and each shows only while the screen shows it whole: a narrow
// screen has fewer of them rather than half a clock at its edge.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "tween/NPingPong.h"

namespace platform {
class Camera;
class SpriteRenderer;
}  // namespace platform

namespace content {

class KitchenAmbience : public platform::Component {
 public:
  enum class Motion { None = 0, Sway = 1, Drift = 2, Steam = 3 };

  // One prop: a sprite standing at a point of the reference screen, and how it moves.
  struct Piece {
    const char* sprite = nullptr;  // resource path; none for a steam source alone
    platform::Vec2 at;             // the sprite's pivot (or the steam's source), reference pixels (1920 x 1080,
                                   // y down; the 2520-wide art reaches x -300 and 2220)
    int order = 0;                 // sorting order among the world sprites
    Motion motion = Motion::None;
    float amount = 0.0F;  // Sway: degrees either side; Drift: pixels either side
    float period = 0.0F;  // seconds of one swing from side to side
    float phase = 0.0F;   // seconds the first swing waits, so neighbours do not move in step
    bool wholeOnly = false;  // shown only while the camera's view holds the whole picture
  };

  // The props of a cuisine's kitchen (none for an unknown one).
  static const std::vector<Piece>& PiecesOf(std::string_view cuisine);

  // The view that decides which whole-only props show (none: the main camera).
  platform::Camera* camera = nullptr;

  // Builds the cuisine's props as children of this object; a second call adds nothing.
  void Build(std::string_view cuisine);
  // Shows each whole-only prop when the view holds all of it and hides it otherwise; Update calls it
  // whenever the view's size has changed (a resized window, the camera fitted to a new shape).
  void FitToView();
  // How many props move (sway or drift), and the puffs of all the steam sources.
  std::size_t Movers() const { return _movers.size(); }
  std::size_t SteamPuffs() const { return _puffs.size(); }

  // A steam source's puffs: how many, the seconds each takes to rise and fade, and how far it rises
  // (pixels).
  static constexpr int PuffsPerSource = 4;
  static constexpr float PuffLife = 2.4F;
  static constexpr float PuffRise = 120.0F;

 protected:
  void Update(float dt) override;

 private:
  // A swinging prop: its swing from 0 to 1 and back, eased into a sine-like sway about its rest.
  struct Mover {
    platform::Transform* transform = nullptr;
    Motion motion = Motion::None;
    float amount = 0.0F;
    platform::Vec3 rest;
    std::unique_ptr<nuvo::NPingPong> swing;

    // Places the prop for the swing's value t (0 .. 1).
    void Apply(float t);
  };
  std::vector<std::unique_ptr<Mover>> _movers;
  // One puff of steam: it rises from its source, wobbles, grows and fades over PuffLife, then starts
  // again; the puffs of a source are spread evenly over the life.
  struct Puff {
    platform::Transform* transform = nullptr;
    platform::SpriteRenderer* sprite = nullptr;
    platform::Vec3 source;
    float age = 0.0F;  // seconds into its life

    void Apply();
  };
  std::vector<Puff> _puffs;
  const platform::Camera* View() const;
  std::vector<platform::SpriteRenderer*> _wholeOnly;
  platform::Vec2 _fittedView;  // the view size FitToView last saw, world units (none yet: zero)
  bool _built = false;
};

}  // namespace content
