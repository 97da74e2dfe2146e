// The widget kit on the built assets: each builder hands back what it made (no look-up by name), sizes
// pictures as their records say, and a missing sprite is reported with the piece that wanted it.

#include "content/ui/Widgets.h"

#include <gtest/gtest.h>

#include "input_ui/NTappableUI.h"
#include "platform/base/Log.h"
#include "platform/render/ImageLoaders.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

namespace ui = content::ui;
using platform::Image;
using platform::SceneObject;
using platform::Vec2;

class WidgetKitTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
    platform::RegisterImageLoaders();
    _manager.Register("S", 0, [](platform::Scene&) {});
    _manager.LoadSceneNow("S");
    canvas = &_manager.ActiveScene()->CreateObject("Canvas");
    canvas->AddComponent<platform::Canvas>().referenceResolution = {1920.0F, 1080.0F};
  }

  SceneObject* canvas = nullptr;

 private:
  platform::SceneManager _manager;
};

TEST_F(WidgetKitTest, RoundButtonHandsBackItsFaceIconAndButton) {
  int taps = 0;
  const ui::RoundButton b = ui::AddRoundButton(*canvas, {.name = "BtnOk", .colour = "green", .icon = "ui/icon_check",
                                                         .position = {10.0F, 20.0F}, .scale = 0.75F,
                                                         .onTap = [&taps] { ++taps; }});
  EXPECT_EQ(&b.Owner(), &b.face.Owner());
  EXPECT_EQ(b.Owner().Name(), "BtnOk");
  EXPECT_EQ(b.Owner().GetComponent<nuvo::NTappableUI>(), &b.button);
  EXPECT_EQ(b.icon.Owner().Parent(), &b.Owner()) << "the icon stands on the face";
  ASSERT_TRUE(b.face.sprite && b.icon.sprite);
  EXPECT_TRUE(b.face.raycastTarget) << "the face takes the presses";
  EXPECT_FALSE(b.icon.raycastTarget) << "the icon lets them through to the face";
  EXPECT_FLOAT_EQ(b.Owner().GetTransform().LocalScale().x, 0.75F);
  // The icon sits on the face's centre, which is the sprite's pivot (the button stands on its lip).
  const float lift = b.face.sprite->PixelSize().y * (b.face.sprite->Pivot().y - 0.5F);
  EXPECT_FLOAT_EQ(b.icon.GetRectTransform().AnchoredPosition().y, lift);
  b.button.OnEndInside.Invoke(platform::PointerEventData{});
  EXPECT_EQ(taps, 1) << "a release inside the returned button runs onTap";
}

TEST_F(WidgetKitTest, ImagesAreSizedAsTheirRecordSays) {
  struct Case {
    const char* what;
    ui::ImageDef def;
    bool sizedBySprite;
    platform::ImageType type;
    bool preserveAspect;
  };
  const Case cases[] = {
      {"a picture at its sprite's size", {.name = "A", .sprite = "ui/panel"}, true, platform::ImageType::Simple, false},
      {"a picture given a size keeps its aspect", {.name = "B", .sprite = "ui/panel", .size = {50.0F, 80.0F}}, false,
       platform::ImageType::Simple, true},
      {"a board sliced to its size", {.name = "C", .sprite = "ui/panel", .size = {50.0F, 80.0F}, .sliced = true},
       false, platform::ImageType::Sliced, false},
  };
  for (const Case& c : cases) {
    Image& image = ui::AddImage(*canvas, c.def);
    ASSERT_TRUE(image.sprite) << c.what;
    const Vec2 size = image.GetRectTransform().Size();
    const Vec2 expected = c.sizedBySprite ? image.sprite->PixelSize() : c.def.size;
    EXPECT_FLOAT_EQ(size.x, expected.x) << c.what;
    EXPECT_FLOAT_EQ(size.y, expected.y) << c.what;
    EXPECT_EQ(image.type, c.type) << c.what;
    EXPECT_EQ(image.preserveAspect, c.preserveAspect) << c.what;
    EXPECT_FALSE(image.raycastTarget) << c.what << ": decorations let presses through";
  }
}

TEST_F(WidgetKitTest, AMissingSpriteIsReportedWithThePieceAndThePieceIsStillBuilt) {
  platform::LogCapture log;
  Image& image = ui::AddImage(*canvas, {.name = "Badge", .sprite = "ui/no_such_picture", .position = {5.0F, 5.0F}});
  EXPECT_FALSE(image.sprite);
  EXPECT_TRUE(log.Contains("Badge")) << "the error names the piece";
  EXPECT_TRUE(log.Contains("ui/no_such_picture")) << "and the sprite it wanted";
  // No sprite asked for is no error: its owner sets one later.
  platform::LogCapture quiet;
  EXPECT_FALSE(ui::AddImage(*canvas, {.name = "Later"}).sprite);
  EXPECT_TRUE(quiet.Entries().empty());
}

}  // namespace
