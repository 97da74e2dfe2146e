#pragma once
// The kitchen's HUD and overlays, built from code under a UI canvas laid out for a 1920x1080
// reference screen (scaled by the screen's height, so a 4:3 screen shows the central 1440 units and
// a 21:9 one more of the sides): the round's counters along the top, the "READY" / "GO" text, the
// pause panel, the notification box, the unlocked-ingredient notice and the tutorial finger. Every
// piece that matters stays inside the central 1440 units, anchored to the top or the centre of the
// screen, so nothing is cut off at 4:3 and nothing drifts into the corners at 21:9.
//
// The builders set every value; the kitchen's controller initialises the components (Init ...) and
// binds what is passed in as callbacks.

#include <functional>

#include "platform/base/Math.h"
#include "platform/scene/Template.h"

namespace nuvo {
class NTappableUI;
}
namespace platform {
class Camera;
class Canvas;
class Image;
class Scene;
class SceneObject;
class TextLabel;
}  // namespace platform
namespace tolu {
class ToluCookHudTimer;
class ToluCookNotif;
}  // namespace tolu
namespace tolu::kitchen::mirel {
class TBQGameTutorFinger;
class TKGameTxtIntro;
class TKHudCoins;
class TKHudCustomer;
class TKMGamePause;
}  // namespace tolu::kitchen::mirel

namespace content {

// The resource path of the unlocked-ingredient notice's template.
inline constexpr const char* kUnlockedIngredPath = "game/UnlockedIngred";

// The HUD's pieces, for the kitchen's controller.
struct KitchenHud {
  tolu::ToluCookHudTimer* timer = nullptr;
  tolu::kitchen::mirel::TKHudCustomer* customers = nullptr;
  tolu::kitchen::mirel::TKHudCoins* coins = nullptr;
  // "LEVEL {0}", and the level bar's filling (a horizontal fill amount, 0 when built).
  platform::TextLabel* txtLevel = nullptr;
  platform::Image* levelFill = nullptr;
  nuvo::NTappableUI* btnPause = nullptr;
  tolu::kitchen::mirel::TKGameTxtIntro* txtIntro = nullptr;
};

// The row along the top of the screen (customers served, coins with their flying coins, the clock,
// the level bar, the pause button) and the "READY" / "GO" text, under canvas. The pause button runs
// onPause (may be empty; bind btnPause later instead).
KitchenHud BuildKitchenHud(platform::SceneObject& canvas, std::function<void()> onPause);

// The pause panel over a dark veil, hidden until Show: resume (runs onResume, may be empty), play
// again, home, and the music and sound switches, which are bound to the panel's own operations.
tolu::kitchen::mirel::TKMGamePause& BuildPausePanel(platform::SceneObject& canvas, std::function<void()> onResume);

// The unlocked-ingredient notice (a TKHudUnlockedIngred, its OK button bound to Ok), to be cloned
// under the ending panel; RegisterKitchenHudTemplates registers it at kUnlockedIngredPath.
platform::TemplatePtr UnlockedIngredTemplate();
void RegisterKitchenHudTemplates();

// The tutorial finger, inactive until used.
tolu::kitchen::mirel::TBQGameTutorFinger& BuildTutorFinger(platform::SceneObject& canvas);

}  // namespace content
