#pragma once
// Short-hands on sprites in the scene (their SpriteRenderer and its object's transform). Setters
// return the renderer; 2D setters keep z; alpha is clamped to [0, 1]; rotation is the world rotation
// about the screen axis, in degrees; scales are local. Sizes and tests use the world bounds.

#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace nuvo {

struct SpriteExtensions {
  using SR = platform::SpriteRenderer;

  // The smallest box around the bounds of all the given sprites (missing ones skipped); an empty box at the origin for none.
  static platform::Bounds MaxBounds(const std::vector<SR*>& sprites);
  // Moves the sprite (x, y) to the world point of a viewport anchor ((0, 0) lower-left, (1, 1) upper-right).
  static SR& AnchorToCamera(SR& sr, const platform::Camera& camera, platform::Vec2 viewportAnchor);
  // The positions that put the sprite just outside the middle of a view edge: the edge's middle,
  // moved out by half the sprite's size; z the sprite's.
  static platform::Vec3 MidLeftCameraPos(const SR& sr, const platform::Camera& camera);
  static platform::Vec3 TopCenterCameraPos(const SR& sr, const platform::Camera& camera);
  static platform::Vec3 BottomCenterCameraPos(const SR& sr, const platform::Camera& camera);
  static platform::Vec3 MidRightCameraPos(const SR& sr, const platform::Camera& camera);
  // The sign of each world coordinate: -1, 0 (approximately zero) or 1.
  static platform::Vec2 SignedPos(const SR& sr);
  // The bounds overlap the camera's view.
  static bool IsVisibleFrom(const SR& sr, const platform::Camera& camera);
  // The two sprites' bounds overlap, edges included.
  static bool Intersects(const SR& a, const SR& b);
  // The point, at the sprite's depth, lies in its bounds.
  static bool Contains(const SR& sr, platform::Vec2 point);
  // Any of the sprites contains the point; with activeOnly, sprites not active and enabled are skipped.
  static bool Contains(const std::vector<SR*>& sprites, platform::Vec2 point, bool activeOnly);
  // Puts sprite on sr, only when both are present; returns sr.
  static SR* SetSprite(SR* sr, platform::SpritePtr sprite);

  static float Alpha(const SR& sr) { return sr.color.a; }
  static SR& SetAlpha(SR& sr, float a);
  static SR& AddAlpha(SR& sr, float d);
  static platform::Color Color(const SR& sr) { return sr.color; }
  static SR& SetColor(SR& sr, platform::Color c);

  static platform::Vec2 Scale(const SR& sr);
  static SR& SetScale(SR& sr, platform::Vec2 s);
  static SR& SetScale(SR& sr, float s);
  // Adds d to the x and y scale.
  static SR& AddScale(SR& sr, float d);
  static float Rotation(const SR& sr);
  static SR& SetRotation(SR& sr, float degrees);
  static SR& AddRotation(SR& sr, float degrees);

  static SR& SetWorldPos(SR& sr, platform::Vec2 p);
  static SR& SetWorldPos(SR& sr, platform::Vec3 p);
  static SR& SetLocalPos(SR& sr, platform::Vec2 p);
  static SR& AddWorldPos(SR& sr, platform::Vec2 d);
  static SR& SetWorldX(SR& sr, float x);
  static float WorldX(const SR& sr);
  static SR& SetLocalX(SR& sr, float x);
  static float LocalX(const SR& sr);
  static SR& SetWorldY(SR& sr, float y);
  static float WorldY(const SR& sr);
  static SR& SetLocalY(SR& sr, float y);
  static float LocalY(const SR& sr);
  // Moves the sprite's object under parent (nullptr: a root), keeping its world placement unless told otherwise.
  static SR& SetParent(SR& sr, platform::SceneObject* parent, bool worldPositionStays = true);
  static SR& SetSortingOrder(SR& sr, int order);

  // The full size of the world bounds.
  static platform::Vec2 Size(const SR& sr);
  static float Width(const SR& sr) { return Size(sr).x; }
  static float Height(const SR& sr) { return Size(sr).y; }
  // Turns the sprite to face worldPos: rotation = the direction's angle in degrees + angleOffset.
  static SR& LookAt(SR& sr, platform::Vec2 worldPos, float angleOffset = 0.0F);
  // The plane distance to worldPos is below max.
  static bool IsWithinDistance(const SR& sr, platform::Vec2 worldPos, float max);
};

}  // namespace nuvo
