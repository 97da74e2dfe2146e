// Tappables (UI, hit area, sprite) and the draggable, driven by real pointer events.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input_ui/NDraggable.h"
#include "input_ui/NTappableCollider.h"
#include "input_ui/NTappableSprite.h"
#include "input_ui/NTappableUI.h"
#include "platform/input/PointerArea.h"
#include "platform/input/PointerFixture.h"

namespace {

using lktest::Journal;
using nuvo::NDraggable;
using nuvo::NTappable;
using nuvo::NTappableCollider;
using nuvo::NTappableSprite;
using nuvo::NTappableUI;
using platform::PointerEventData;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

class TappablesTest : public lktest::PointerFixture {
 protected:
  void Record(NTappable& t) {
    t.OnStartTap.AddForever([this](const PointerEventData&) { journal.push_back("start"); });
    t.OnEndInside.AddForever([this](const PointerEventData&) { journal.push_back("inside"); });
    t.OnEndOutside.AddForever([this](const PointerEventData&) { journal.push_back("outside"); });
    t.OnEndTap.AddForever([this](const PointerEventData&) { journal.push_back("end"); });
  }
  // A button of 100 x 100 pixels at the screen's centre with its press feedback.
  NTappableUI& Button() {
    SceneObject& obj = UiBox("Button", 400, 300, 100, 100);
    obj.GetTransform().SetLocalScale({1, 1, 0.5F});
    auto& b = obj.AddComponent<NTappableUI>();
    b.AddScaleListener(0.95F, 1.0F);
    Record(b);
    return b;
  }
  Vec3 Scale(const NTappable& t) const { return t.GetTransform().LocalScale(); }
};

TEST_F(TappablesTest, ATappableIgnoresPressesUntilInitialised) {
  NTappableUI& b = Button();
  EXPECT_TRUE(b.Disabled);
  Tap(400, 300);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Scale(b), Vec3(1, 1, 0.5F));
  // Initialising hands over the camera, clears Disabled and makes Rt() available. Until then the
  // press is dropped whole, so neither events nor scaling happen.
  b.InitTappable(camera);
  EXPECT_FALSE(b.Disabled);
  EXPECT_EQ(b.Rt(), b.Owner().GetComponent<platform::RectTransform>());
  Tap(400, 300);
  EXPECT_EQ(journal, (Journal{"start", "inside", "end"}));
}

TEST_F(TappablesTest, AButtonShrinksWhileHeldAndItsActionRunsBeforeTheScaleIsRestored) {
  NTappableUI& b = Button();
  b.InitTappable(camera);
  b.OnEndInside.AddForever(
      [&](const PointerEventData&) { journal.push_back("action at " + std::to_string(Scale(b).x).substr(0, 4)); });
  Down(400, 300);
  EXPECT_EQ(Scale(b), Vec3(0.95F, 0.95F, 0.5F));
  Up(420, 330);
  EXPECT_EQ(journal, (Journal{"start", "inside", "action at 0.95", "end"}));
  EXPECT_EQ(Scale(b), Vec3(1, 1, 0.5F));
}

TEST_F(TappablesTest, AReleaseOutsideRestoresTheScaleWithoutTheAction) {
  NTappableUI& b = Button();
  b.InitTappable(camera);
  Down(400, 300);
  // 600 is well beyond the button's right edge at 450. The button that took the press still
  // receives the release and reports it as outside.
  Move(600, 300);
  Up(600, 300);
  EXPECT_EQ(journal, (Journal{"start", "outside", "end"}));
  EXPECT_EQ(Scale(b), Vec3(1, 1, 0.5F));

  journal.clear();
  Down(600, 300);  // a press elsewhere, released over the button, is not the button's
  Up(400, 300);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TappablesTest, DisablingDuringAPressLeavesThePressedScaleUntilTheNextPress) {
  NTappableUI& b = Button();
  b.InitTappable(camera);
  Down(400, 300);
  // The release is now ignored, so no end event arrives and nothing restores the scale. Code that
  // disables a tappable in the middle of a press has to expect it to stay at 0.95 until a later
  // full tap.
  b.Disabled = true;
  Up(400, 300);
  EXPECT_EQ(journal, (Journal{"start"}));
  EXPECT_EQ(Scale(b), Vec3(0.95F, 0.95F, 0.5F));
  b.Disabled = false;
  Tap(400, 300);
  EXPECT_EQ(Scale(b), Vec3(1, 1, 0.5F));
  Journal counted;
  // The action runs at once or not at all: the one passed while disabled is dropped and not kept
  // for later.
  b.ExecOnEnabled([&] { counted.push_back("enabled"); });
  b.Disabled = true;
  b.ExecOnEnabled([&] { counted.push_back("disabled"); });
  EXPECT_EQ(counted, (Journal{"enabled"}));
}

TEST_F(TappablesTest, EachVariantTestsTheReleaseAgainstItsOwnShape) {
  // World (0, 0) is the screen's centre, 100 pixels per unit. The collider and the sprite stand at
  // depths far from the camera's: depth plays no part.
  struct Case {
    const char* name;
    // A factory and not an object, so that each shape exists only while its own case runs.
    std::function<NTappable&()> make;
    Vec2 release;
    bool inside;
  };
  // The return type is spelled out because a lambda would otherwise deduce a value and not the
  // reference that the table needs.
  auto ui = [this]() -> NTappable& { return UiBox("Ui", 400, 300, 100, 100).AddComponent<NTappableUI>(); };
  auto collider = [this]() -> NTappable& {
    SceneObject& obj = Make("Collider");
    obj.GetTransform().SetPosition({0, 0, 7});
    obj.GetTransform().SetLocalRotation(90);  // a 2 x 1 box turned upright: 1 wide, 2 high
    obj.AddComponent<platform::PointerArea>().size = {2, 1};
    return obj.AddComponent<NTappableCollider>();
  };
  auto sprite = [this]() -> NTappable& {
    platform::SpriteRenderer& r = WorldSprite("Sprite", 0, 0, 2, 1);
    r.Owner().GetTransform().SetPosition({0, 0, -3});
    return r.Owner().AddComponent<NTappableSprite>();
  };
  // For the UI box the lower-left corner is inside and the right edge is not. The collider's
  // release at (420, 390) is world (0.2, 0.9), inside only because the box is turned upright, and
  // (460, 300) is 0.6 to the side, past its half width of 0.5. The sprite reaches 1 unit sideways
  // but only 0.5 up, so (400, 360), at 0.6, is above it.
  const Case cases[] = {
      {"ui centre", ui, {400, 300}, true},
      {"ui right edge", ui, {450, 300}, false},
      {"ui lower-left corner", ui, {350, 250}, true},
      {"collider upper part", collider, {420, 390}, true},
      {"collider beside", collider, {460, 300}, false},
      {"sprite wide part", sprite, {490, 340}, true},
      {"sprite above", sprite, {400, 360}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    NTappable& t = c.make();
    t.InitTappable(camera);
    Record(t);
    Down(400, 300);
    if (c.release != Vec2(400, 300)) Move(c.release.x, c.release.y);
    Up(c.release.x, c.release.y);
    EXPECT_EQ(journal, (Journal{"start", c.inside ? "inside" : "outside", "end"}));
    // Every case presses the same centre point, so the old shape has to be gone before the next
    // one is made.
    t.Owner().Destroy();
    Frame();
  }
}

TEST_F(TappablesTest, VariantsWithoutTheirShapeCallEveryReleaseOutside) {
  // Each object has just enough to catch the press, but not the shape its own variant measures the
  // release against: an area without a sprite, and a sprite without an area.
  SceneObject& areaOnly = Make("AreaOnly");
  areaOnly.AddComponent<platform::PointerArea>().size = {6, 6};
  auto& noSprite = areaOnly.AddComponent<NTappableSprite>();
  SceneObject& spriteOnly = WorldSprite("SpriteOnly", 0, 0, 6, 6).Owner();
  auto& noArea = spriteOnly.AddComponent<NTappableCollider>();
  // The casts give both pointers one type, which the braced list needs to be iterated.
  for (NTappable* t : {static_cast<NTappable*>(&noSprite), static_cast<NTappable*>(&noArea)}) {
    SCOPED_TRACE(t->Owner().Name());
    journal.clear();
    t->InitTappable(camera);
    Record(*t);
    // Both objects cover the centre, so only the one under test stays active. In the second pass
    // InitTappable has already run on an object that the first pass made inactive, and it still
    // takes effect.
    areaOnly.SetActive(t == &noSprite);
    spriteOnly.SetActive(t == &noArea);
    Tap(400, 300);
    EXPECT_EQ(journal, (Journal{"start", "outside", "end"}));
  }
  EXPECT_EQ(noSprite.Renderer(), nullptr);
  EXPECT_EQ(noArea.Collider(), nullptr);
}

class DraggableTest : public lktest::PointerFixture {
 protected:
  void SetUp() override {
    PointerFixture::SetUp();
    platform::SpriteRenderer& r = WorldSprite("Token", 0, 0);
    drag = &r.Owner().AddComponent<NDraggable>().InitDraggable(camera);
    drag->offset = {0.5F, -1};
    drag->IsFocus.SubscribeForever([this](const bool& f) { journal.push_back(f ? "focus" : "unfocus"); });
    drag->OnDragStart.AddForever([this](const PointerEventData&) { journal.push_back("drag-start"); });
    drag->OnDragging.AddForever([this](Vec2 p) {
      positions.push_back(p);
      journal.push_back("dragging");
    });
    drag->OnDragEnd.AddForever([this](const PointerEventData&) { journal.push_back("drag-end"); });
    drag->OnUnfocus.AddForever([this](bool dragged) { journal.push_back(dragged ? "lost after drag" : "lost"); });
  }
  NDraggable* drag = nullptr;
  std::vector<Vec2> positions;
};

TEST_F(DraggableTest, APressWithoutMovingFocusesAndUnfocusesWithoutDragging) {
  Down(400, 300);
  EXPECT_TRUE(drag->IsFocus.Value);
  Up(400, 300);
  EXPECT_FALSE(drag->IsFocus.Value);
  // The focus value changes before OnUnfocus is raised, so its listeners already see the token as
  // unfocused.
  EXPECT_EQ(journal, (Journal{"focus", "unfocus", "lost"}));
}

TEST_F(DraggableTest, ADragReportsTheFingersWorldPointPlusTheOffsetFromItsFirstMove) {
  Down(400, 300);
  Move(450, 300);  // begin-drag: world (0.5, 0)
  Move(450, 400);  // world (0.5, 1)
  Up(450, 400);
  EXPECT_EQ(journal,
            (Journal{"focus", "drag-start", "dragging", "dragging", "drag-end", "unfocus", "lost after drag"}));
  // The first move both starts the drag and reports a position. With the offset (0.5, -1), world
  // (0.5, 0) becomes (1, -1) and (0.5, 1) becomes (1, 0).
  ASSERT_EQ(positions.size(), 2U);
  EXPECT_NEAR(positions[0].x, 1.0F, 1e-5F);
  EXPECT_NEAR(positions[0].y, -1.0F, 1e-5F);
  EXPECT_NEAR(positions[1].x, 1.0F, 1e-5F);
  EXPECT_NEAR(positions[1].y, 0.0F, 1e-5F);
  // The release clears the drag state, so the next press starts afresh.
  EXPECT_FALSE(drag->IsDragged());
}

TEST_F(DraggableTest, DisabledInTheMiddleOfADragItStopsReportingButStillLosesTheFocus) {
  Down(400, 300);
  Move(450, 300);
  // From here the second move and the drag's end go unreported, so "drag-start" has no matching
  // "drag-end". Clean-up that must always run belongs in OnUnfocus, which still arrives and still
  // says that a drag took place.
  drag->Disabled = true;
  Move(500, 300);
  Up(500, 300);
  EXPECT_EQ(journal, (Journal{"focus", "drag-start", "dragging", "unfocus", "lost after drag"}));
  EXPECT_FALSE(drag->IsFocus.Value);
  EXPECT_FALSE(drag->IsDragged());

  journal.clear();
  Tap(400, 300);  // disabled: a press takes no focus
  EXPECT_TRUE(journal.empty());
  Journal ran;
  drag->Disabled = false;
  // Enabled but not focused, so this action is dropped; the same call after the press runs.
  drag->ExecOnEnabledAndFocus([&] { ran.push_back("unfocused"); });
  Down(400, 300);
  drag->ExecOnEnabledAndFocus([&] { ran.push_back("focused"); });
  EXPECT_EQ(ran, (Journal{"focused"}));
}

}  // namespace
