/*
 * Checks an Image's fill amount, its native size and the rectangle it draws into. Each test builds
 * its own object in the fixture's scene, sets values on the RectTransform and the Image, and reads
 * the result straight back. No frame runs in between, so sizes and DrawRect have to follow the
 * latest values at once.
 */
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/SceneFixture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::Image;
using platform::Rect;
using platform::RectTransform;
using platform::Sprite;
using platform::Texture;

class ImageTest : public lktest::SceneFixture {};

TEST_F(ImageTest, FillAmountIsClampedToZeroToOne) {
  auto& img = Make("Image").AddComponent<Image>();
  EXPECT_FLOAT_EQ(img.FillAmount(), 1.0F);
  // NaN compares false with both bounds, so a plain range check would let it through; it has to
  // read as 0.
  for (auto [in, out] : {std::pair{0.4F, 0.4F}, {-0.1F, 0.0F}, {1.5F, 1.0F}, {std::nanf(""), 0.0F}}) {
    img.SetFillAmount(in);
    EXPECT_FLOAT_EQ(img.FillAmount(), out);
  }
}

TEST_F(ImageTest, NativeSizeIsOneCanvasUnitPerSpritePixel) {
  auto& parent = Make("Parent");
  RectTransform::Of(parent).SetSizeDelta({1000, 1000});
  auto& obj = Make("Image", &parent);
  RectTransform& rt = RectTransform::Of(obj);
  rt.SetAnchors({0, 0}, {1, 1});  // stretched: native size must collapse the anchors
  auto& img = obj.AddComponent<Image>();
  img.SetNativeSize();  // no sprite: nothing changes
  EXPECT_FLOAT_EQ(rt.Size().x, 1100);
  // The sprite covers 48 of the texture's 64 columns, so a width of 48 shows that the sprite's
  // rectangle counts.
  img.sprite = Sprite::Create(Texture::Create(64, 32), Rect{0, 0, 48, 32}, {0.5F, 0.5F}, 16);
  img.SetNativeSize();
  EXPECT_FLOAT_EQ(rt.Size().x, 48);
  EXPECT_FLOAT_EQ(rt.Size().y, 32);
  EXPECT_EQ(rt.AnchorMax(), rt.AnchorMin());
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAndSlidesTowardsThePivot) {
  auto& obj = Make("Image");
  RectTransform& rt = RectTransform::Of(obj);
  rt.SetSizeDelta({200, 100});
  rt.SetPivot({0, 0.5F});
  auto& img = obj.AddComponent<Image>();
  img.sprite = Sprite::Create(Texture::Create(50, 50));
  EXPECT_EQ(img.DrawRect(), rt.Rect());
  // The scale is the smaller of 200 / 50 and 100 / 50, so the picture is 100 x 100, and pivot x =
  // 0 leaves the 100 spare units on its right.
  img.preserveAspect = true;
  EXPECT_EQ(img.DrawRect(), (Rect{0, -50, 100, 100}));  // square, at the left where the pivot is
  rt.SetSizeDelta({100, 300});
  rt.SetPivot({0.5F, 1});
  EXPECT_EQ(img.DrawRect(), (Rect{-50, -100, 100, 100}));  // square, at the top
  img.type = platform::ImageType::Sliced;  // a sliced picture fills its rectangle
  EXPECT_EQ(img.DrawRect(), rt.Rect());
}

}  // namespace
