#pragma once
// Sprites for the scene builders: loaded by resource path with an error line naming the piece that
// wanted one when it is missing, and world sprites placed under a parent.

#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/render/Sprite.h"

namespace platform {
class Scene;
class SceneObject;
class SpriteRenderer;
}  // namespace platform

namespace content::ui {

// The sprite at path; nullptr, after an error line naming piece, when there is none.
platform::SpritePtr LoadSprite(std::string_view path, std::string_view piece);

// A world sprite: an object with a sprite renderer.
struct SpriteDef {
  std::string name{};
  std::string sprite{};          // resource path; empty: none yet (its owner sets one later)
  platform::Vec3 position{};   // local, in world units
  int order = 0;               // sorting order within the default layer
  float scale = 1.0F;          // uniform local scale
};
platform::SpriteRenderer& AddSprite(platform::SceneObject& parent, const SpriteDef& def);
// The same as a root object of scene.
platform::SpriteRenderer& AddSprite(platform::Scene& scene, const SpriteDef& def);

}  // namespace content::ui
