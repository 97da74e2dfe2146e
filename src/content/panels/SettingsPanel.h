#pragma once
// The settings panel and the rate-us button of the menu and the select scene, built from code under
// a UI canvas laid out for a 1920x1080 reference screen scaled by its height (as the kitchen's HUD:
// a 4:3 screen shows the central 1440 units, a 21:9 one more of the sides). The panel stays inside
// the central 1440 units.

#include "platform/base/Math.h"

namespace platform {
class SceneObject;
}
namespace tolu {
class ToluHudRateUs;
}
namespace tolu::kitchen::mirel {
class TKMParentsCorner;
class TKMSettings;
}

namespace content {

// The draw order of the settings overlay among the scene's canvases: over the scene's own UI, under
// the notification box (content::ui::AddNotification, order 20), which asks the reset question.
inline constexpr int kSettingsOrder = 15;
// The parents' corner: over the settings panel, under the notification box that asks its reset
// question.
inline constexpr int kParentsCornerOrder = 17;

// The settings pop-up as a full-screen overlay under canvasParent (a canvas or anything stretched
// over one): the backdrop, the panel with the music and sound switches, the parents' button (bound to
// OpenParentsCorner, with its corner built beside the panel) and the close button (bound to Hide). The scene calls Init(starter, camera) when it
// starts, which hides the overlay, and binds its settings button to Show. The scene's starter must
// list a ToluCookNotif and an ISceneAudioController; the engine must hold the game system and the
// scene loader.
tolu::kitchen::mirel::TKMSettings& BuildSettingsPanel(platform::SceneObject& canvasParent);

// The parents' corner as a full-screen overlay under canvasParent: the switches (music, sounds,
// relaxed play, the house ads), the ads question's two answers, the languages, the reset of the game
// and the statement of what the game keeps and sends, and the close button. BuildSettingsPanel builds
// one for its panel; the settings' Init initialises it.
tolu::kitchen::mirel::TKMParentsCorner& BuildParentsCorner(platform::SceneObject& canvasParent);

// The wobbling rate-us button under parent, its centre `position` canvas units from the anchor
// point (normalised over the parent's rectangle, e.g. {1, 1} for the top-right corner); ready to tap
// (its tappable is initialised with the canvas's camera, and the wobble runs).
tolu::ToluHudRateUs& BuildRateUsButton(platform::SceneObject& parent, platform::Vec2 anchor, platform::Vec2 position);

}  // namespace content
