#include "content/panels/ParentalGateView.h"

#include <string>

#include "content/ui/Screen.h"
#include "content/ui/Widgets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shell/ToluParentalGate.h"

namespace content {
namespace {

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
  SceneObject& view = ui::AddScreenCanvas(root, "ParentalGate", kParentalGateOrder).Owner();
  gate.view = &view;

  ui::AddVeil(view, kGateBackdrop, "Backdrop");
  Image& board = ui::AddImage(view, {.name = "Board", .sprite = "panels/board_settings", .position = {0.0F, 0.0F},
                                     .size = kBoardSize, .sliced = true, .takesPresses = true});
  SceneObject& b = board.Owner();
  gate.txtTitle = &ui::AddLabel(b, {.name = "Title", .text = ToluParentalGate::TitleText, .fontSize = 76.0F,
                                    .position = {0.0F, kTitleY}, .size = {1000.0F, 100.0F}});
  gate.txtPrompt = &ui::AddLabel(b, {.name = "Prompt", .text = ToluParentalGate::PromptText, .fontSize = 52.0F,
                                     .position = {0.0F, kPromptY}, .size = {1000.0F, 80.0F}});
  gate.txtChallenge = &ui::AddLabel(b, {.name = "Challenge", .text = "", .fontSize = 72.0F,
                                        .position = {0.0F, kChallengeY}, .size = {1100.0F, 100.0F}});
  gate.txtChallenge->wrap = false;

  for (int i = 0; i < ToluParentalGate::CodeLength; ++i) {
    const float x = (static_cast<float>(i) - (ToluParentalGate::CodeLength - 1) / 2.0F) * kMarkSpacing;
    SceneObject& slot = ui::AddChild(b, "Slot" + std::to_string(i));
    ui::PlaceRect(slot, ui::kCentre, {x, kMarksY}, {96.0F, 96.0F});
    ui::AddImage(slot, {.name = "Pill", .sprite = "ui/hud_panel", .position = {0.0F, 0.0F}, .size = {96.0F, 96.0F},
                        .sliced = true});
    gate.entryMarks.push_back(&ui::AddImage(slot, {.name = "Mark", .sprite = "ui/heart", .position = {0.0F, 0.0F}}));
  }

  auto* g = &gate;
  constexpr int kPerRow = ToluParentalGate::DigitCount / 2;
  for (int i = 0; i < ToluParentalGate::DigitCount; ++i) {
    const int column = i % kPerRow;
    const float x = (static_cast<float>(column) - (kPerRow - 1) / 2.0F) * kKeySpacing;
    const float y = i < kPerRow ? kKeyRow1Y : kKeyRow2Y;
    Image& key = ui::AddImage(b, {.name = "Key" + std::to_string(i), .sprite = "ui/button_blue", .position = {x, y},
                                  .takesPresses = true});
    key.GetTransform().SetLocalScale({kKeyScale, kKeyScale, 1.0F});
    ui::MakeButton(key.Owner(), [g, i] { g->TapKey(i); }, true);
    // The digit on the button's face, the sprite's pivot (the round button stands on its lip).
    const float lift = key.sprite ? key.sprite->PixelSize().y * (key.sprite->Pivot().y - 0.5F) : 0.0F;
    platform::TextLabel& digit = ui::AddLabel(key.Owner(), {.name = "Digit", .text = std::to_string(i),
                                                            .fontSize = kDigitSize, .position = {0.0F, lift},
                                                            .size = {140.0F, 120.0F}, .color = kDigitColour});
    digit.wrap = false;
    gate.keyLabels.push_back(&digit);
  }

  ui::AddRoundButton(b, {.name = "BtnClose", .colour = "red", .icon = "panels/icon_close",
                         .position = {kBoardSize.x / 2.0F - 20.0F, kBoardSize.y / 2.0F - 20.0F}, .scale = 0.8F,
                         .onTap = [g] { g->Close(); }, .followMainCamera = true});
}

platform::TemplatePtr ParentalGateTemplate() {
  static const platform::TemplatePtr templ = ToluParentalGate::Template(BuildParentalGateView);
  return templ;
}

}  // namespace content
