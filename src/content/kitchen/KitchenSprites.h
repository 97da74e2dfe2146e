#pragma once
// Sprites for the kitchen's builders: loaded by resource path with a logged error naming the piece
// when one is missing (the build's resource check makes that a fault of the tree, not of the
// player's machine), and world sprites placed under a parent.

#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/render/Sprite.h"

namespace platform {
class Camera;
class RectTransform;
class Scene;
class SceneObject;
class SpriteRenderer;
}  // namespace platform

namespace content {

// The sprite at path; nullptr, after an error line naming piece, when there is none.
platform::SpritePtr LoadKitchenSprite(std::string_view path, std::string_view piece);

// A world sprite object under parent at local position at, uniformly scaled, drawn at sorting order
// order, showing the sprite at path (none when path is nullptr).
platform::SpriteRenderer& AddKitchenSprite(platform::SceneObject& parent, const char* name, platform::Vec3 at,
                                           int order, const char* path, float scale, std::string_view piece);

// A new child object of parent.
platform::SceneObject& KitchenChild(platform::SceneObject& parent, std::string name);
// A UI rectangle of size whose pivot stands position units from the anchor point in its parent.
platform::RectTransform& PlaceRect(platform::SceneObject& obj, platform::Vec2 anchor, platform::Vec2 position,
                                   platform::Vec2 size);
// A UI rectangle covering its parent's.
platform::RectTransform& StretchRect(platform::SceneObject& obj);

// The scene's main camera ("Main Camera", at z -10) showing halfHeight world units above and below
// its centre over background. With safeWidth > 0 it also keeps that many world units of width in view
// (a narrow screen then sees more above and below, never less than halfHeight).
platform::Camera& AddSceneCamera(platform::Scene& scene, float halfHeight, platform::Color background,
                                 float safeWidth = 0.0F);

}  // namespace content
