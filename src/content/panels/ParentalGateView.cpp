#include "content/panels/ParentalGateView.h"

#include <string>

#include "content/kitchen/KitchenSprites.h"
#include "content/panels/PanelWidgets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shell/ToluParentalGate.h"

namespace content {
namespace {

using namespace content::panels;
using platform::Image;
using platform::SceneObject;
using platform::Vec2;
using tolu::ToluParentalGate;

// Darker than the settings' backdrop: the scene below is out of play while the card is up.
constexpr platform::Color kGateBackdrop{0.161F, 0.098F, 0.063F, 0.88F};
// The board, inside the central 1440 units of a 4:3 screen.
constexpr Vec2 kBoardSize{1240.0F, 900.0F};
constexpr float kTitleY = 330.0F;
constexpr float kPromptY = 235.0F;
constexpr float kChallengeY = 140.0F;
constexpr float kMarksY = 40.0F;
constexpr float kMarkSpacing = 120.0F;
// Two rows of five keys; each key is a round button about 150 units wide.
constexpr float kKeyScale = 0.95F;
constexpr float kKeySpacing = 200.0F;
constexpr float kKeyRow1Y = -130.0F;
constexpr float kKeyRow2Y = -310.0F;
constexpr float kDigitSize = 88.0F;
constexpr platform::Color kDigitColour{1.0F, 1.0F, 1.0F, 1.0F};

}  // namespace

void BuildParentalGateView(ToluParentalGate& gate) {
  SceneObject& root = gate.Owner();
  SceneObject& view = AddScreenCanvas(root, "ParentalGate", kParentalGateOrder).Owner();
  gate.view = &view;

  AddVeil(view, kGateBackdrop, "Backdrop");
  Image& board = AddSliced(view, "Board", "panels/board_settings", {0.0F, 0.0F}, kBoardSize, true);
  SceneObject& b = board.Owner();
  gate.txtTitle = &AddLabel(b, "Title", ToluParentalGate::TitleText, 76.0F, {0.0F, kTitleY}, {1000.0F, 100.0F});
  gate.txtPrompt = &AddLabel(b, "Prompt", ToluParentalGate::PromptText, 52.0F, {0.0F, kPromptY}, {1000.0F, 80.0F});
  gate.txtChallenge = &AddLabel(b, "Challenge", "", 72.0F, {0.0F, kChallengeY}, {1100.0F, 100.0F});
  gate.txtChallenge->wrap = false;

  for (int i = 0; i < ToluParentalGate::CodeLength; ++i) {
    const float x = (static_cast<float>(i) - (ToluParentalGate::CodeLength - 1) / 2.0F) * kMarkSpacing;
    SceneObject& slot = KitchenChild(b, "Slot" + std::to_string(i));
    PlaceRect(slot, kCentre, {x, kMarksY}, {96.0F, 96.0F});
    AddSliced(slot, "Pill", "ui/hud_panel", {0.0F, 0.0F}, {96.0F, 96.0F});
    gate.entryMarks.push_back(&AddImage(slot, "Mark", "ui/heart", {0.0F, 0.0F}));
  }

  auto* g = &gate;
  constexpr int kPerRow = ToluParentalGate::DigitCount / 2;
  for (int i = 0; i < ToluParentalGate::DigitCount; ++i) {
    const int column = i % kPerRow;
    const float x = (static_cast<float>(column) - (kPerRow - 1) / 2.0F) * kKeySpacing;
    const float y = i < kPerRow ? kKeyRow1Y : kKeyRow2Y;
    Image& key = AddImage(b, "Key" + std::to_string(i), "ui/button_blue", {x, y}, true);
    key.GetTransform().SetLocalScale({kKeyScale, kKeyScale, 1.0F});
    MakeButton(key, [g, i] { g->TapKey(i); }, true);
    // The digit on the button's face, the sprite's pivot (the round button stands on its lip).
    const float lift = key.sprite ? key.sprite->PixelSize().y * (key.sprite->Pivot().y - 0.5F) : 0.0F;
    platform::TextLabel& digit = AddLabel(key.Owner(), "Digit", std::to_string(i), kDigitSize, {0.0F, lift},
                                          {140.0F, 120.0F}, kDigitColour);
    digit.wrap = false;
    gate.keyLabels.push_back(&digit);
  }

  AddRoundButton(b, "BtnClose", "red", "panels/icon_close", {kBoardSize.x / 2.0F - 20.0F, kBoardSize.y / 2.0F - 20.0F},
                 0.8F, [g] { g->Close(); }, true);
}

platform::TemplatePtr ParentalGateTemplate() {
  static const platform::TemplatePtr templ = ToluParentalGate::Template(BuildParentalGateView);
  return templ;
}

}  // namespace content
