#pragma once
// The reference screen every scene is laid out on: 1920 x 1080 canvas units, and world art drawn at
// 100 pixels per world unit for a camera that shows the 1080 pixels' height. A 4:3 screen shows the
// central 1440 units, a 21:9 one more of the sides; what matters stays inside the central 1440.

#include <string>

#include "platform/base/Math.h"

namespace platform {
class Camera;
class Canvas;
class Scene;
class SceneObject;
}  // namespace platform

namespace content::ui {

inline constexpr platform::Vec2 kReference{1920.0F, 1080.0F};
inline constexpr float kSafeWidth = 1440.0F;
inline constexpr float kPixelsPerUnit = 100.0F;
// The camera's half-height that shows the reference height whole.
inline constexpr float kHalfHeight = kReference.y / 2.0F / kPixelsPerUnit;

// The scene's main camera ("Main Camera", at z -10) showing halfHeight world units above and below
// its centre over background. With safeWidth > 0 it also keeps that many world units of width in view
// (a narrow screen then sees more above and below, never less than halfHeight).
platform::Camera& AddSceneCamera(platform::Scene& scene, float halfHeight, platform::Color background,
                                 float safeWidth = 0.0F);

// The scene's UI canvas ("Canvas") drawn by camera, laid out on the reference screen and scaled by
// the screen's height, so wider screens show more of the sides.
platform::Canvas& AddCanvas(platform::Scene& scene, platform::Camera& camera);

// A root canvas of its own under parent, on the reference screen and scaled by the screen's height as
// every scene is, drawn at order among all canvases (for views on the engine's persistent object).
platform::Canvas& AddScreenCanvas(platform::SceneObject& parent, std::string name, int order);

}  // namespace content::ui
