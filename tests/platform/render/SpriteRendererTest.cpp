/*
 * Checks the geometry and settings of sprites by their numbers alone, without drawing. The Sprite
 * tests need no scene; the SpriteRenderer tests place objects in the fixture's live scene. A
 * region in pixels is divided by the pixels per unit, laid out around the pivot, mirrored by the
 * flips and carried through the object's and its parents' transforms, and Bounds is the upright
 * box around the result.
 */
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/render/SceneFixture.h"

namespace {

using platform::Rect;
using platform::Sprite;
using platform::SpriteRenderer;
using platform::Texture;
using platform::Vec2;
using platform::Vec3;

class SpriteRendererTest : public lktest::SceneFixture {};

TEST(SpriteTest, CreateRefusesRegionsOutsideTheTextureAndBadScales) {
  auto tex = Texture::Create(64, 32);
  ASSERT_NE(tex, nullptr);
  EXPECT_NE(Sprite::Create(tex, Rect{0, 0, 64, 32}), nullptr);
  EXPECT_EQ(Sprite::Create(nullptr, Rect{0, 0, 1, 1}), nullptr);
  // The region is as wide as the texture but starts at 1, so it would end at 65 of 64.
  EXPECT_EQ(Sprite::Create(tex, Rect{1, 0, 64, 32}), nullptr);
  EXPECT_EQ(Sprite::Create(tex, Rect{0, -1, 8, 8}), nullptr);
  EXPECT_EQ(Sprite::Create(tex, Rect{0, 0, 0, 8}), nullptr);
  // Sizes are divided by the pixels per unit, so zero has no meaning.
  EXPECT_EQ(Sprite::Create(tex, Rect{0, 0, 8, 8}, {0.5F, 0.5F}, 0.0F), nullptr);
  // The border must fit inside the region, not the texture.
  using platform::SpriteBorder;
  // Borders that exactly fill the region are allowed: 4 + 4 = 8 across, and the top's 8 alone
  // takes the full height. The next two cases add up to 9 and fail.
  EXPECT_NE(Sprite::Create(tex, Rect{0, 0, 8, 8}, {0.5F, 0.5F}, 100, {}, SpriteBorder{4, 0, 4, 8}), nullptr);
  EXPECT_EQ(Sprite::Create(tex, Rect{0, 0, 8, 8}, {0.5F, 0.5F}, 100, {}, SpriteBorder{4, 0, 5, 0}), nullptr);
  EXPECT_EQ(Sprite::Create(tex, Rect{0, 0, 8, 8}, {0.5F, 0.5F}, 100, {}, SpriteBorder{0, 6, 0, 3}), nullptr);
  EXPECT_EQ(Sprite::Create(tex, Rect{0, 0, 8, 8}, {0.5F, 0.5F}, 100, {}, SpriteBorder{-1, 0, 0, 0}), nullptr);
  // NaN makes every ordered comparison false, so a test such as "less than zero" would not catch
  // it.
  const float nan = std::nanf("");
  EXPECT_EQ(Sprite::Create(tex, Rect{0, 0, 8, 8}, {0.5F, 0.5F}, 100, {}, SpriteBorder{0, nan, 0, 0}), nullptr);
}

TEST(SpriteTest, RegionIsCountedFromTheBottomRowAndSizedByPixelsPerUnit) {
  auto tex = Texture::Create(64, 32);
  auto s = Sprite::Create(tex, Rect{8, 4, 16, 8}, {0.25F, 1.0F}, 8.0F);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->SourceRect(), (Rect{8, 20, 16, 8}));  // 32 - (4 + 8) rows from the top
  EXPECT_EQ(s->Size(), (Vec2{2, 1}));
  // The pivot is a fraction of the size: 0.25 * 2 = 0.5 to the left of the origin, and 1.0 * 1 = 1
  // below it.
  EXPECT_EQ(s->LocalRect(), (Rect{-0.5F, -1, 2, 1}));
  auto whole = Sprite::Create(tex, "whole");
  EXPECT_EQ(whole->TextureRect(), (Rect{0, 0, 64, 32}));
  EXPECT_EQ(whole->Pivot(), (Vec2{0.5F, 0.5F}));
  EXPECT_FLOAT_EQ(whole->PixelsPerUnit(), 100.0F);
}

// One placement of the sprite and the world box expected from it. The rotation is in degrees,
// counter-clockwise, and pivot and ppu go into making the sprite, the rest into its object and
// renderer.
struct BoundsCase {
  const char* name;
  Vec2 pivot;
  float ppu;
  Vec3 position;
  float rotation;
  Vec3 scale;
  bool flipX;
  bool flipY;
  Vec2 min;
  Vec2 max;
};

// The sprite is 200 x 100 pixels.
const BoundsCase kBounds[] = {
    {"centre pivot", {0.5F, 0.5F}, 100, {0, 0, 0}, 0, {1, 1, 1}, false, false, {-1, -0.5F}, {1, 0.5F}},
    {"corner pivot, moved", {0, 0}, 100, {1, 1, 5}, 0, {1, 1, 1}, false, false, {1, 1}, {3, 2}},
    {"half the pixels per unit", {0, 0}, 50, {0, 0, 0}, 0, {1, 1, 1}, false, false, {0, 0}, {4, 2}},
    {"flip x mirrors about the pivot", {0, 0}, 100, {0, 0, 0}, 0, {1, 1, 1}, true, false, {-2, 0}, {0, 1}},
    {"flip y mirrors about the pivot", {0.25F, 0}, 100, {0, 0, 0}, 0, {1, 1, 1}, false, true, {-0.5F, -1}, {1.5F, 0}},
    {"flip with centre pivot stays", {0.5F, 0.5F}, 100, {0, 0, 0}, 0, {1, 1, 1}, true, true, {-1, -0.5F}, {1, 0.5F}},
    {"rotated 90 about a corner pivot", {0, 0}, 100, {0, 0, 0}, 90, {1, 1, 1}, false, false, {-1, 0}, {0, 2}},
    {"rotated 45", {0.5F, 0.5F}, 100, {0, 0, 0}, 45, {1, 1, 1}, false, false, {-1.06066F, -1.06066F}, {1.06066F, 1.06066F}},
    {"scaled, negative x", {0, 0}, 100, {0, 0, 0}, 0, {-2, 3, 1}, false, false, {-4, 0}, {0, 3}},
};

// Two cases worked out: turned by 45 degrees, the half sizes 1 and 0.5 give (1 + 0.5) * 0.70711 =
// 1.06066 on both axes. A scale of -2 sends x from [0, 2] to [-4, 0], so minimum and maximum must
// be sorted again after the transform.
TEST_F(SpriteRendererTest, BoundsTakePivotPixelsPerUnitRotationScaleAndFlips) {
  auto tex = Texture::Create(200, 100);
  for (const BoundsCase& c : kBounds) {
    SCOPED_TRACE(c.name);
    auto& obj = Make("Sprite");
    obj.GetTransform().SetLocalPosition(c.position);
    obj.GetTransform().SetLocalRotation(c.rotation);
    obj.GetTransform().SetLocalScale(c.scale);
    auto& sr = obj.AddComponent<SpriteRenderer>();
    sr.sprite = Sprite::Create(tex, Rect{0, 0, 200, 100}, c.pivot, c.ppu);
    sr.flipX = c.flipX;
    sr.flipY = c.flipY;
    const platform::Bounds b = sr.Bounds();
    EXPECT_NEAR(b.Min().x, c.min.x, 1e-4F);
    EXPECT_NEAR(b.Min().y, c.min.y, 1e-4F);
    EXPECT_NEAR(b.Max().x, c.max.x, 1e-4F);
    EXPECT_NEAR(b.Max().y, c.max.y, 1e-4F);
    // The sprite is flat: its box sits at the object's own z, 5 in the moved case, and has no
    // depth.
    EXPECT_FLOAT_EQ(b.center.z, c.position.z);
    EXPECT_FLOAT_EQ(b.extents.z, 0.0F);
  }
}

TEST_F(SpriteRendererTest, BoundsFollowTheParentsPlacement) {
  auto& parent = Make("Parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalRotation(180);
  parent.GetTransform().SetLocalScale({2, 2, 1});
  auto& child = Make("Child", &parent);
  child.GetTransform().SetLocalPosition({1, 0, 0});
  auto& sr = child.AddComponent<SpriteRenderer>();
  // The corner pivot makes the parent's half turn visible; a square centred on its pivot would
  // cover the same area with or without it.
  sr.sprite = Sprite::Create(Texture::Create(100, 100), Rect{0, 0, 100, 100}, {0, 0}, 100);
  const platform::Bounds b = sr.Bounds();
  // Child origin at 10 - 2 = 8; the 1x1 square doubled and turned half round spans [6, 8] x [-2, 0].
  EXPECT_NEAR(b.Min().x, 6, 1e-4F);
  EXPECT_NEAR(b.Max().x, 8, 1e-4F);
  EXPECT_NEAR(b.Min().y, -2, 1e-4F);
  EXPECT_NEAR(b.Max().y, 0, 1e-4F);
}

TEST_F(SpriteRendererTest, WorldCornersMirrorWithTheFlip) {
  auto& sr = Make("Sprite").AddComponent<SpriteRenderer>();
  sr.sprite = Sprite::Create(Texture::Create(100, 100), Rect{0, 0, 100, 100}, {0, 0}, 100);
  sr.flipX = true;
  // Bounds cannot tell a mirrored picture from a moved one, so the corners are checked by index.
  // They keep the texture's order, from lower-left by way of upper-left and upper-right to
  // lower-right, even when flipped.
  const auto corners = sr.WorldCorners();
  // The texture's lower-left corner lands at the pivot; its lower-right one to the left of it.
  EXPECT_NEAR(corners[0].x, 0, 1e-6F);
  EXPECT_NEAR(corners[3].x, -1, 1e-6F);
  EXPECT_NEAR(corners[2].y, 1, 1e-6F);
}

TEST_F(SpriteRendererTest, WithoutASpriteTheBoundsAreAPointAtTheObject) {
  auto& obj = Make("Empty");
  obj.GetTransform().SetPosition({2, 3, 4});
  // A missing sprite is a valid state: the box shrinks to zero size at the object's position.
  const platform::Bounds b = obj.AddComponent<SpriteRenderer>().Bounds();
  EXPECT_EQ(b.center, (Vec3{2, 3, 4}));
  EXPECT_EQ(b.extents, (Vec3{0, 0, 0}));
}

TEST_F(SpriteRendererTest, SortingLayersByNameAndMaterialValues) {
  // The registry is static, so names left by other tests would upset the values expected below.
  platform::SortingLayers::Reset();
  EXPECT_TRUE(platform::SortingLayers::Register("Background", -1));
  EXPECT_FALSE(platform::SortingLayers::Register("Background", 5));  // name taken
  EXPECT_FALSE(platform::SortingLayers::Register("Other", 0));        // value taken by "Default"
  // The new layer gets the value after Default's 0, and asking again for the same name returns
  // that value instead of adding another.
  EXPECT_EQ(platform::SortingLayers::Append("UI"), 1);
  EXPECT_EQ(platform::SortingLayers::Append("UI"), 1);
  // The list is ordered by value, so -1 comes before Default.
  EXPECT_EQ(platform::SortingLayers::All().front().first, "Background");

  auto& sr = Make("Sprite").AddComponent<SpriteRenderer>();
  EXPECT_EQ(sr.SortingLayerName(), "Default");
  EXPECT_TRUE(sr.SetSortingLayerName("Background"));
  EXPECT_EQ(sr.sortingLayer, -1);
  // An unknown name is refused and leaves the layer as it was.
  EXPECT_FALSE(sr.SetSortingLayerName("Nowhere"));
  EXPECT_EQ(sr.sortingLayer, -1);
  platform::SortingLayers::Reset();

  // The second argument is the answer for a value that was never set.
  EXPECT_FLOAT_EQ(sr.GetFloat("_Fill", 0.25F), 0.25F);
  sr.SetFloat("_Fill", 0.5F);
  sr.SetFloat("_Fill", 0.75F);
  EXPECT_FLOAT_EQ(sr.GetFloat("_Fill"), 0.75F);
  sr.SetColor("_Color2", platform::Color::Black());
  EXPECT_EQ(sr.GetColor("_Color2"), platform::Color::Black());
  // An unset colour reads as white, which changes nothing when multiplied.
  EXPECT_EQ(sr.GetColor("_Color"), platform::Color::White());
  // Setting _Fill twice replaced its value, and the colour is not counted among the floats.
  EXPECT_EQ(sr.properties.Floats().size(), 1U);
}

}  // namespace
