// The builder's row of part buttons: its layout, and which buttons open, close and shift as parts are
// picked left to right, right to left, onto a part without colours, onto the selected part again, and
// faster than the shifts run.

#include <string>
#include <vector>

#include "BuilderUiFixture.h"

namespace {

using lktest::BuilderUiFixture;
using tolu::charbuilding::TChBuilderUIPartBtn;

// Parts 0, 2 and 3 have colours (expandable), 1 and 4 have none.
class BuilderPartRowTest : public BuilderUiFixture {
 protected:
  void SetUp() override {
    BuilderUiFixture::SetUp();
    Configure({Part("head", true), Part("eyes", false), Part("hair", true), Part("nose", true), Part("mouth", false)});
  }
};

// Aligned places with n = 5, w = 100, spacing 10: the row is centred.
constexpr float kAligned[] = {-220.0F, -110.0F, 0.0F, 110.0F, 220.0F};

TEST_F(BuilderPartRowTest, RowIsCentredAndOpensWithTheFirstPartSelected) {
  auto& row = Row();
  ASSERT_EQ(row.Items().size(), 5U);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(row.Items()[i]->Pos().x, kAligned[i]) << i;
    EXPECT_EQ(row.Items()[i]->Owner().Name(), "PartBtn_" + model->parts[i]->id);
    EXPECT_FLOAT_EQ(row.Items()[i]->colorPart->CurT(), 0.0F) << "a new row shows no extension";
  }
  EXPECT_FALSE(row.Items()[1]->colorPart->Owner().ActiveSelf()) << "a part without colours has no extension";

  std::vector<std::string> tapped;
  row.OnTapBtn.AddForever([&](TChBuilderUIPartBtn& b) { tapped.push_back(b.Id()); });
  row.SetDefaultActiveItem();
  Run(0.2F);
  EXPECT_EQ(tapped, std::vector<std::string>{"head"});
  EXPECT_EQ(row.CurSelectedIdx(), 0);
  EXPECT_EQ(row.LastExpandedIdx(), 0);
  EXPECT_TRUE(row.Items()[0]->IsHighlighted);
  EXPECT_FALSE(row.Items()[0]->IsColorSelected());
  EXPECT_FLOAT_EQ(row.Items()[0]->colorPart->CurT(), 1.0F);
  for (std::size_t i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(row.Items()[i]->Pos().x, kAligned[i] + kShift) << i;
}

struct RowCase {
  const char* name;
  std::vector<int> taps;     // after the default first tap (button 0 open)
  bool settleBetween;        // let every shift end before the next tap
  int expanded;              // the open button afterwards (-1: none)
  std::vector<int> shifted;  // per button, shifts right of its aligned place
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class BuilderPartRowCases : public BuilderPartRowTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(BuilderPartRowCases, OpensClosesAndShifts) {
  const RowCase& c = GetParam();
  auto& row = Row();
  row.SetDefaultActiveItem();
  Run(0.2F);
  for (int i : c.taps) {
    row.HandleTapItem(*row.Items()[static_cast<std::size_t>(i)]);
    if (c.settleBetween) Run(0.2F);
  }
  Run(0.2F);
  EXPECT_EQ(row.LastExpandedIdx(), c.expanded);
  for (std::size_t i = 0; i < 5; ++i) {
    const TChBuilderUIPartBtn& b = *row.Items()[i];
    EXPECT_NEAR(b.Pos().x, kAligned[i] + kShift * static_cast<float>(c.shifted[i]), 0.001F) << "button " << i;
    EXPECT_FALSE(b.IsShifting()) << i;
    EXPECT_FLOAT_EQ(b.colorPart->CurT(), static_cast<int>(i) == c.expanded ? 1.0F : 0.0F) << "opening of " << i;
    EXPECT_EQ(b.IsExpanded.Value, static_cast<int>(i) == c.expanded) << i;
    EXPECT_EQ(b.IsHighlighted, static_cast<int>(i) == row.CurSelectedIdx()) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Taps, BuilderPartRowCases,
    ::testing::Values(
        // 0 open, then 2: 0 closes, 1 and 2 come back left, 2 opens, 3 and 4 stay right.
        RowCase{"LeftToRight", {2}, true, 2, {0, 0, 0, 1, 1}},
        RowCase{"LeftToRightTwice", {2, 3}, true, 3, {0, 0, 0, 0, 1}},
        // 3 open (1..3 came left), then 2: 3 closes and shifts right again after the new opening.
        RowCase{"RightToLeft", {3, 2}, true, 2, {0, 0, 0, 1, 1}},
        RowCase{"RightToLeftToFirst", {3, 0}, true, 0, {0, 1, 1, 1, 1}},
        // A part without colours closes the open one: everything after it comes back left.
        RowCase{"PlainPartClosesTheOpenOne", {1}, true, -1, {0, 0, 0, 0, 0}},
        RowCase{"PlainThenColoured", {4, 2}, true, 2, {0, 0, 0, 1, 1}},
        RowCase{"PlainAfterLaterOpen", {3, 1}, true, -1, {0, 0, 0, 0, 0}},
        // The selected part again changes nothing.
        RowCase{"SamePartAgain", {0, 0}, true, 0, {0, 1, 1, 1, 1}},
        // Taps faster than the 0.15-second shifts still end with every button on its place.
        RowCase{"QuickTaps", {2, 3, 1, 3, 0}, false, 0, {0, 1, 1, 1, 1}}),
    [](const ::testing::TestParamInfo<RowCase>& p) { return std::string(p.param.name); });

TEST_F(BuilderPartRowTest, ExtensionSwitchesToColourModeAndTheBodyBack) {
  auto& row = Row();
  std::vector<bool> colourModes;
  row.OnTapBtn.AddForever([&](TChBuilderUIPartBtn& b) { colourModes.push_back(b.IsColorSelected()); });
  row.SetDefaultActiveItem();
  TChBuilderUIPartBtn& head = *row.Items()[0];
  head.colorPart->OnTap.Invoke();
  EXPECT_FALSE(head.IsHighlighted);
  EXPECT_TRUE(head.colorPart->IsHighlighted());
  row.HandleTapItem(head);  // the body again: back to sprites, nothing moves
  EXPECT_EQ(colourModes, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(row.LastExpandedIdx(), 0);

  // Another part selected: the head's disc, on its way back, no longer switches anything.
  row.HandleTapItem(*row.Items()[2]);
  head.colorPart->OnTap.Invoke();
  EXPECT_EQ(colourModes.size(), 4U);
  EXPECT_FALSE(head.colorPart->IsHighlighted() && head.IsExpanded.Value);
}

TEST_F(BuilderPartRowTest, OpeningAPartWithoutColoursIsIgnored) {
  auto& row = Row();
  TChBuilderUIPartBtn& eyes = *row.Items()[1];
  int notices = 0;
  eyes.IsExpanded.SubscribeForever([&](bool) { ++notices; });
  eyes.Expand(true);
  Run(0.2F);
  EXPECT_EQ(notices, 0);
  EXPECT_FALSE(eyes.IsExpanded.Value);
  EXPECT_FLOAT_EQ(eyes.colorPart->CurT(), 0.0F);
}

TEST_F(BuilderPartRowTest, ColourOfAPartGoesToItsButtonsSwatch) {
  auto& row = Row();
  row.UpdateColor(" HAIR ", {0.1F, 0.2F, 0.3F, 1.0F});
  EXPECT_EQ(row.Items()[2]->colorPart->imgColor->color, (platform::Color{0.1F, 0.2F, 0.3F, 1.0F}));
  // Built with the part's own colour: black at 0.2 of (0, 0, 0) .. (0.4, 0.4, 0.4).
  EXPECT_NEAR(row.Items()[0]->colorPart->imgColor->color.r, 0.08F, 1e-5F);
}

}  // namespace
