// The builder's colour slider (value from the pointer, clamped at both ends, on either axis) and its
// colour picker (the part takes every change at once, and a colour range shown again during the visit
// starts where it was left), and the part picker's marking and reporting of a variant.

#include <optional>
#include <string>
#include <vector>

#include "BuilderUiFixture.h"
#include "characters/TChBuilderUIColorPicker.h"
#include "characters/TChBuilderUIColorSlider.h"
#include "characters/TChBuilderUIPartPicker.h"
#include "input_ui/NTappableUI.h"

namespace {

using lktest::BuilderUiFixture;
using platform::Vec2;
namespace cb = tolu::charbuilding;

// The helpers build each piece by hand and end with its init call, which takes the fixture's
// controller. The fixture's model is null until Configure has run, so tests that need a part call
// Configure first.
class BuilderPickerTest : public BuilderUiFixture {
 protected:
  // A slider 200 long (half length 100) and 40 across at the world origin, with its knob.
  cb::TChBuilderUIColorSlider& Slider(platform::SceneObject* parent, cb::TChBuilderUIColorSlider::Direction d) {
    platform::SceneObject& obj = Make("Slider", parent);
    const bool horizontal = d == cb::TChBuilderUIColorSlider::Direction::Horizontal;
    // The long side follows the direction, so the travel is 200 units on either axis.
    platform::RectTransform::Of(obj).SetSizeDelta(horizontal ? Vec2{200.0F, 40.0F} : Vec2{40.0F, 200.0F});
    obj.AddComponent<platform::Image>();
    auto& slider = obj.AddComponent<cb::TChBuilderUIColorSlider>();
    slider.direction = d;
    // The knob is a child of the bar, so its anchored position is measured against the bar. It and
    // the direction are set before InitSlider runs.
    slider.navigator = &Make("Knob", &obj).AddComponent<platform::Image>();
    slider.InitSlider(*controller);
    return slider;
  }

  static platform::TemplatePtr ColorItemTemplate() {
    // The static local builds the template once, and later pickers share it.
    static const platform::TemplatePtr templ = platform::Template::Create("ColorItem", [](platform::SceneObject& root) {
      auto& item = root.AddComponent<cb::TChBuilderUIColorPickerItem>();
      item.imgTarget = &root.AddComponent<platform::Image>();
      item.imgCheck = &root.GetScene().CreateObject("Check", &root).AddComponent<platform::Image>();
      root.AddComponent<nuvo::NTappableUI>();
    });
    return templ;
  }

  // The colour picker with its slider, started by the controller.
  cb::TChBuilderUIColorPicker& ColorPicker() {
    platform::SceneObject& obj = Make("ColorPicker");
    auto& picker = obj.AddComponent<cb::TChBuilderUIColorPicker>();
    platform::SceneObject& item = platform::Instantiate(ColorItemTemplate(), &obj);
    // The picker's template is itself an object in the scene; it is switched off so that it does
    // not show as one more colour.
    item.SetActive(false);
    picker.templateItem = item.GetComponent<cb::TChBuilderUIColorPickerItem>();
    picker.parentItem = &Make("Grid", &obj);
    // Slider() has already run InitSlider on this one, so the picker receives a ready slider
    // before its own InitObject.
    picker.slider = &Slider(&obj, cb::TChBuilderUIColorSlider::Direction::Horizontal);
    picker.InitObject(*controller);
    return picker;
  }

  // Looks only among the items now shown. The tests ask again after SetModel rather than assume
  // that an id keeps its item.
  static cb::TChBuilderUIColorPickerItem* Item(cb::TChBuilderUIColorPicker& picker, const std::string& id) {
    for (cb::TChBuilderUIColorPickerItem* item : picker.ActiveItems())
      if (item->Id() == id) return item;
    ADD_FAILURE() << "no item " << id;
    return nullptr;
  }
};

struct SlideCase {
  cb::TChBuilderUIColorSlider::Direction direction;
  float along;  // screen pixels from the bar's centre along its axis
  float value;
};

TEST_F(BuilderPickerTest, SliderFollowsThePointerAndClampsAtBothEnds) {
  const auto H = cb::TChBuilderUIColorSlider::Direction::Horizontal;
  const auto V = cb::TChBuilderUIColorSlider::Direction::Vertical;
  const SlideCase cases[] = {{H, -100.0F, 0.0F}, {H, 100.0F, 1.0F}, {H, 50.0F, 0.75F}, {H, -350.0F, 0.0F},
                             {H, 420.0F, 1.0F},  {V, -25.0F, 0.375F}, {V, -900.0F, 0.0F}, {V, 900.0F, 1.0F}};
  const cb::TChColorRangeData range = lktest::Range("gold", {1.0F, 1.0F, 0.0F, 1.0F}, {0.0F, 0.0F, 1.0F, 1.0F});
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(c.direction) << " at " << c.along);
    auto& slider = Slider(nullptr, c.direction);
    slider.SetData(range, 0.5F);
    std::vector<float> values;
    std::vector<platform::Color> colours;
    slider.OnChangeValue.AddForever([&](float v) { values.push_back(v); });
    slider.OnChangeColor.AddForever([&](platform::Color col) { colours.push_back(col); });
    const bool horizontal = c.direction == H;
    // The pointer comes down in the middle, is dragged to the place and released there.
    platform::PointerEventData e;
    slider.OnPointerDown(e);
    e.position = horizontal ? Vec2{c.along, 7.0F} : Vec2{-3.0F, c.along};
    slider.OnDrag(e);
    slider.OnPointerUp(e);
    EXPECT_FLOAT_EQ(slider.CurrentValue(), c.value);
    ASSERT_EQ(values.size(), 3U);
    EXPECT_FLOAT_EQ(values.back(), c.value);
    EXPECT_EQ(colours.back(), range.GetColor(c.value));
    const Vec2 knob = slider.navigator->GetRectTransform().AnchoredPosition();
    EXPECT_FLOAT_EQ(horizontal ? knob.x : knob.y, 200.0F * c.value - 100.0F);
    EXPECT_FLOAT_EQ(horizontal ? knob.y : knob.x, 0.0F) << "the other coordinate stays";
    EXPECT_EQ(slider.navigator->color, range.GetColor(c.value));
    slider.Owner().Destroy();
    Run(1.0F / 60.0F);
  }
}

TEST_F(BuilderPickerTest, SliderShowsItsRangeAsAGradient) {
  auto& slider = Slider(nullptr, cb::TChBuilderUIColorSlider::Direction::Horizontal);
  const cb::TChColorRangeData range = lktest::Range("red", {1.0F, 0.5F, 0.5F, 1.0F}, {0.5F, 0.0F, 0.0F, 1.0F});
  // Unclamped, 1.7 would place the knob at 200 * 1.7 - 100 = 240; the check below wants 100.
  slider.SetData(range, 1.7F);  // a stored value past the end puts the knob at the end
  const platform::Image& bar = *slider.Owner().GetComponent<platform::Image>();
  EXPECT_EQ(bar.GetColor("_Color"), range.bottomLimit);
  EXPECT_EQ(bar.GetColor("_Color2"), range.topLimit);
  EXPECT_FLOAT_EQ(slider.navigator->GetRectTransform().AnchoredPosition().x, 100.0F);
}

TEST_F(BuilderPickerTest, ColoursGoToThePartAtOnceAndRangesReopenAtTheirLastValue) {
  Configure({Part("hair", true)});
  auto& picker = ColorPicker();
  const cb::CharPartSelectionModel& hair = controller->config->partModels[0];
  cb::CharacterPartModelPtr part = model->GetPart("hair");  // black at 0.2
  std::vector<platform::Color> changes;
  picker.OnChange.AddForever([&](platform::Color c) { changes.push_back(c); });

  picker.SetModel(&hair, part);
  ASSERT_EQ(picker.ActiveItems().size(), 2U);
  cb::TChBuilderUIColorPickerItem* black = Item(picker, "black");
  cb::TChBuilderUIColorPickerItem* gold = Item(picker, "gold");
  EXPECT_EQ(picker.SelectedItem, black);
  EXPECT_TRUE(black->IsSelected());
  EXPECT_TRUE(black->imgCheck->Owner().ActiveSelf());
  EXPECT_FALSE(gold->imgCheck->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(black->Value, 0.2F) << "the worn range opens at the part's own shade";
  EXPECT_FLOAT_EQ(gold->Value, 0.5F);
  EXPECT_TRUE(picker.slider->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(picker.slider->CurrentValue(), 0.2F);

  picker.slider->SetCurrentValue(0.9F);
  EXPECT_FLOAT_EQ(part->color->value, 0.9F);
  EXPECT_EQ(changes.back(), hair.colors[0].GetColor(0.9F));
  EXPECT_EQ(black->imgTarget->color, hair.colors[0].GetColor(0.9F));

  gold->OnTap.Invoke();
  EXPECT_EQ(part->color->id, "gold");
  EXPECT_FLOAT_EQ(part->color->value, 0.5F);
  EXPECT_FALSE(black->IsSelected());
  EXPECT_EQ(picker.SelectedItem, gold);
  picker.slider->SetCurrentValue(-0.4F);  // past the low end: the part takes the end of the range
  EXPECT_EQ(changes.back(), hair.colors[1].GetColor(0.0F));

  // Another part, then hair again: each range starts where it was left.
  picker.SetModel(nullptr, nullptr);
  EXPECT_TRUE(picker.ActiveItems().empty());
  EXPECT_FALSE(picker.slider->Owner().ActiveSelf());
  picker.SetModel(&hair, part);
  black = Item(picker, "black");
  gold = Item(picker, "gold");
  EXPECT_FLOAT_EQ(black->Value, 0.9F);
  EXPECT_FLOAT_EQ(gold->Value, -0.4F);
  EXPECT_EQ(picker.SelectedItem, gold);
  black->OnTap.Invoke();
  EXPECT_EQ(part->color->id, "black");
  EXPECT_FLOAT_EQ(part->color->value, 0.9F);
  EXPECT_FLOAT_EQ(picker.slider->CurrentValue(), 0.9F);
  EXPECT_EQ(picker.CachedValue("hair", "black"), std::optional<float>(0.9F));
}

TEST_F(BuilderPickerTest, AnotherPartsRangeOfTheSameIdKeepsItsOwnValue) {
  Configure({Part("hair", true), Part("eyebrows", true)});
  auto& picker = ColorPicker();
  cb::CharacterPartModelPtr hair = model->GetPart("hair");
  cb::CharacterPartModelPtr brows = model->GetPart("eyebrows");
  // Both parts start as "black" at 0.2, so the eyebrows get a shade of their own to make a mix-up
  // visible.
  brows->color->value = 0.6F;
  picker.SetModel(&controller->config->partModels[0], hair);
  // If values were remembered by range id alone, this 0.95 would turn up as the eyebrows' value
  // below.
  picker.slider->SetCurrentValue(0.95F);
  // Showing the eyebrows (as every tap on their button does) leaves their shade alone.
  picker.SetModel(&controller->config->partModels[1], brows);
  EXPECT_FLOAT_EQ(brows->color->value, 0.6F);
  EXPECT_FLOAT_EQ(picker.slider->CurrentValue(), 0.6F);
  // Handing the slider over to the eyebrows must not write their 0.6 into the hair.
  EXPECT_FLOAT_EQ(hair->color->value, 0.95F);
}

TEST_F(BuilderPickerTest, UncolouredPartHidesTheSliderUntilARangeIsPicked) {
  Configure({Part("hair", true)});
  auto& picker = ColorPicker();
  cb::CharacterPartModelPtr part = model->GetPart("hair");
  // The colour is optional, and without one no range can be marked as worn.
  part->color.reset();
  picker.SetModel(&controller->config->partModels[0], part);
  EXPECT_EQ(picker.SelectedItem, nullptr);
  EXPECT_FALSE(picker.slider->Owner().ActiveSelf());
  picker.slider->SetCurrentValue(0.7F);  // nothing to move
  // With no range selected, a slider move must not give the part a colour.
  EXPECT_FALSE(part->color.has_value());
  // Tapping a range is what gives the part its first colour and brings the slider into view.
  Item(picker, "gold")->OnTap.Invoke();
  EXPECT_TRUE(picker.slider->Owner().ActiveSelf());
  EXPECT_EQ(part->color->id, "gold");
}

TEST_F(BuilderPickerTest, PartPickerMarksThePartsVariantAndReportsAnother) {
  Configure({Part("eyes", false, {"a", "b", "f"})});
  platform::SceneObject& obj = Make("PartPicker");
  auto& picker = obj.AddComponent<cb::TChBuilderUIPartPicker>();
  static const platform::TemplatePtr templ = platform::Template::Create("SpriteItem", [](platform::SceneObject& root) {
    auto& item = root.AddComponent<cb::TChBuilderUIPartPickerItem>();
    item.imgBase = &root.AddComponent<platform::Image>();
    item.imgContent = &root.GetScene().CreateObject("Content", &root).AddComponent<platform::Image>();
  });
  platform::SceneObject& item = platform::Instantiate(templ, &obj);
  item.SetActive(false);
  picker.templateItem = item.GetComponent<cb::TChBuilderUIPartPickerItem>();
  picker.parentItem = &Make("Grid", &obj);
  picker.InitObject(*controller);
  std::vector<std::string> chosen;
  picker.OnChange.AddForever([&](const std::string& s) { chosen.push_back(s); });

  cb::CharacterPartModelPtr eyes = model->GetPart("eyes");
  eyes->spriteId = "b";
  picker.SetModel(&controller->config->partModels[0], eyes);
  const auto items = picker.ActiveItems();
  ASSERT_EQ(items.size(), 3U);
  EXPECT_EQ(items[2]->Owner().Name(), "Sprite_f");
  EXPECT_TRUE(items[1]->IsSelected);
  EXPECT_EQ(items[1]->imgBase->color, items[1]->colSelected);
  items[1]->OnTap.Invoke();  // the selected one: nothing
  items[2]->OnTap.Invoke();
  EXPECT_EQ(chosen, std::vector<std::string>{"f"});
  EXPECT_TRUE(items[2]->IsSelected);
  EXPECT_FALSE(items[1]->IsSelected);
  EXPECT_EQ(items[1]->imgBase->color, platform::Color::White());

  // Shown again for a part with fewer variants, the spare item goes back hidden and deaf.
  Configure({Part("eyes", false, {"a"})});
  picker.SetModel(&controller->config->partModels[0], eyes);
  ASSERT_EQ(picker.ActiveItems().size(), 1U);
  EXPECT_FALSE(items[2]->Owner().ActiveSelf());
  EXPECT_EQ(items[2]->Owner().Name(), "Idle");
  items[2]->OnTap.Invoke();
  EXPECT_EQ(chosen.size(), 1U);
}

}  // namespace
