#include "content/kitchen/KitchenEnding.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "audio/ToluPlaceMusic.h"
#include "content/MoreGamesIcon.h"
#include "content/kitchen/KitchenHud.h"
#include "content/kitchen/PlaceMusic.h"
#include "content/ui/Sprites.h"
#include "content/ui/Widgets.h"
#include "input_ui/NTappableUI.h"
#include "kitchen/game/TKHudCoins.h"
#include "kitchen/game/TKHudCoinsAnim.h"
#include "kitchen/game/TKMEndingHeartAnim.h"
#include "kitchen/game/TKMEndingReceipt.h"
#include "kitchen/game/TKMEndingResult.h"
#include "kitchen/game/TKMEndingResultCharIcon.h"
#include "kitchen/game/TKMEndingResultCharPart.h"
#include "kitchen/game/TKMEndingResultProgress.h"
#include "kitchen/game/TKMGameEnding.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shell/ToluTexts.h"

namespace content {
namespace {

using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::SceneObject;
using platform::TextLabel;
using platform::TextAlignH;
using platform::Vec2;
namespace mirel = tolu::kitchen::mirel;

using ui::kCentre;
using ui::kInk;
using ui::kTopCentre;
using ui::kVeil;
// The lost customer's figure on the receipt: the customer icon faded, a cross over it.
constexpr Color kLost{1.0F, 1.0F, 1.0F, 0.5F};
// The customer cards on the result screen: a warm peach on the cream panel.
constexpr Color kCard{1.0F, 0.86F, 0.72F, 1.0F};

platform::TemplatePtr EndingCoinTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("EndingFlyingCoin", [](SceneObject& root) {
    auto& image = root.AddComponent<Image>();
    image.sprite = ui::LoadSprite("ui/coin", "Kitchen ending");
    image.raycastTarget = false;
    image.SetNativeSize();
    root.GetTransform().SetLocalScale({0.75F, 0.75F, 1.0F});
    root.AddComponent<mirel::TKHudCoinsAnim>();
  });
  return templ;
}

platform::TemplatePtr HeartTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("EndingHeart", [](SceneObject& root) {
    auto& image = root.AddComponent<Image>();
    image.sprite = ui::LoadSprite("ui/heart", "Kitchen ending");
    image.raycastTarget = false;
    image.SetNativeSize();
    root.GetTransform().SetLocalScale({0.6F, 0.6F, 1.0F});
    root.AddComponent<mirel::TKMEndingHeartAnim>();
  });
  return templ;
}

// The coin counter over the HUD's (x 540..790 of the reference screen, y 68 from the top).
mirel::TKHudCoins& BuildCoins(SceneObject& root) {
  SceneObject& group = ui::AddChild(root, "Coins");
  ui::PlaceRect(group, kTopCentre, {665.0F - 960.0F, -68.0F}, {250.0F, 104.0F});
  auto& coins = group.AddComponent<mirel::TKHudCoins>();
  const float pillLeft = -125.0F + 50.0F;
  const float pillWidth = 200.0F;
  ui::AddImage(group, {.name = "Panel", .sprite = "ui/hud_panel", .position = {pillLeft + pillWidth / 2.0F, 0.0F},
                       .size = {pillWidth, 88.0F}, .sliced = true});
  Image& icon = ui::AddImage(group, {.name = "Icon", .sprite = "ui/coin", .position = {pillLeft, 0.0F}});
  const float iconRight = pillLeft + icon.GetRectTransform().Size().x / 2.0F;
  const float textRight = pillLeft + pillWidth - 24.0F;
  coins.txt = &ui::AddLabel(group, {.name = "Text", .text = "0", .fontSize = 52.0F,
                                    .position = {(iconRight + textRight) / 2.0F, -2.0F},
                                    .size = {textRight - iconRight, 80.0F}, .wrap = false});
  coins.maxAnimCount = 10;
  coins.templateAnim = EndingCoinTemplate();
  return coins;
}

// The receipt: 540 x 860 of paper between the HUD row and the screen's bottom, a row per number.
mirel::TKMEndingReceipt& BuildReceipt(SceneObject& root) {
  SceneObject& obj = ui::AddChild(root, "Receipt");
  ui::PlaceRect(obj, kCentre, {0.0F, -40.0F}, {540.0F, 860.0F});
  auto& receipt = obj.AddComponent<mirel::TKMEndingReceipt>();
  SceneObject& paperObj = ui::AddChild(obj, "Paper");
  auto& paper = paperObj.AddComponent<Image>();
  paper.sprite = ui::LoadSprite("ui/panel", "Kitchen ending");
  paper.type = platform::ImageType::Sliced;
  paper.raycastTarget = true;
  ui::StretchRect(paperObj);
  receipt.imgBase = &paper;

  struct Row {
    const char* name;
    const char* icon;
    const char* key;  // the caption's locale key
    const char* caption;  // in English
    platform::TextLabel* mirel::TKMEndingReceipt::*label;
  };
  const std::array<Row, 6> rows{{
      {"CustComplete", "ui/icon_customer", "receipt_served", "Served", &mirel::TKMEndingReceipt::txtCustComplete},
      {"CustLeft", "ui/icon_customer", "receipt_left", "Left", &mirel::TKMEndingReceipt::txtCustLeft},
      {"IngredUsed", "ui/icon_check", "receipt_used", "Used", &mirel::TKMEndingReceipt::txtIngredUsed},
      {"IngredWasted", "ui/icon_cross", "receipt_wasted", "Wasted", &mirel::TKMEndingReceipt::txtIngredWasted},
      {"Tips", "ui/coin", "receipt_tips", "Tips", &mirel::TKMEndingReceipt::txtTips},
      {"Perfect", "ui/star", "receipt_perfect", "Perfect", &mirel::TKMEndingReceipt::txtPerfect},
  }};
  float y = 310.0F;
  for (const Row& row : rows) {
    SceneObject& line = ui::AddChild(obj, row.name);
    ui::PlaceRect(line, kCentre, {0.0F, y}, {440.0F, 84.0F});
    Image& icon = ui::AddImage(line, {.name = "Icon", .sprite = row.icon, .position = {-180.0F, 0.0F}, .scale = 0.6F});
    if (std::string_view(row.name) == "CustLeft") {
      icon.color = kLost;
      ui::AddImage(line, {.name = "Cross", .sprite = "ui/icon_cross", .position = {-165.0F, -15.0F}, .scale = 0.4F});
    }
    ui::AddLabel(line, {.name = "Caption", .text = tolu::ToluTexts::Get(row.key, row.caption), .fontSize = 44.0F,
                        .position = {-20.0F, -2.0F}, .size = {220.0F, 70.0F}, .alignH = TextAlignH::Left, .wrap = false});
    receipt.*row.label = &ui::AddLabel(line, {.name = "Value", .text = "0", .fontSize = 48.0F,
                                              .position = {160.0F, -2.0F}, .size = {120.0F, 70.0F},
                                              .alignH = TextAlignH::Right, .wrap = false});
    y -= 92.0F;
  }
  // The rule above the total, then the total.
  Image& rule = ui::AddImage(obj, {.name = "Rule", .sprite = "ui/level_fill", .position = {0.0F, y + 30.0F},
                                   .size = {440.0F, 8.0F}, .sliced = true});
  rule.color = kInk;
  SceneObject& total = ui::AddChild(obj, "Total");
  ui::PlaceRect(total, kCentre, {0.0F, y - 30.0F}, {440.0F, 100.0F});
  ui::AddImage(total, {.name = "Icon", .sprite = "ui/coin", .position = {-180.0F, 0.0F}, .scale = 0.85F});
  ui::AddLabel(total, {.name = "Caption", .text = tolu::ToluTexts::Get("receipt_total", "Total"), .fontSize = 56.0F,
                       .position = {-20.0F, -2.0F}, .size = {220.0F, 90.0F}, .alignH = TextAlignH::Left, .wrap = false});
  receipt.txtTotal = &ui::AddLabel(total, {.name = "Value", .text = "0", .fontSize = 64.0F, .position = {150.0F, -2.0F},
                                           .size = {140.0F, 90.0F}, .alignH = TextAlignH::Right, .wrap = false});

  // The perfect stamp, over the paper's top right corner, tilted.
  Image& stamp = ui::AddImage(obj, {.name = "Perfect", .sprite = "ui/star", .position = {225.0F, 440.0F}, .scale = 1.3F});
  stamp.GetTransform().SetLocalRotation(-15.0F);
  receipt.imgPerfect = &stamp;
  auto* r = &receipt;
  receipt.btnOk = &ui::AddRoundButton(obj, {.name = "BtnOk", .colour = "green", .icon = "ui/icon_check",
                                            .position = {0.0F, -430.0F}, .scale = 0.9F, .onTap = [r] { r->Ok(); }}).face;
  return receipt;
}

// One customer's icon: a card with the customer's figure, and a heart with "+{0}" below.
mirel::TKMEndingResultCharIcon& BuildIcon(SceneObject& parent, int index, float x) {
  SceneObject& obj = ui::AddChild(parent, "Icon" + std::to_string(index));
  ui::PlaceRect(obj, kCentre, {x, -30.0F}, {250.0F, 360.0F});
  auto& icon = obj.AddComponent<mirel::TKMEndingResultCharIcon>();
  ui::AddImage(obj, {.name = "Card", .sprite = "ui/panel", .position = {0.0F, 30.0F}, .size = {250.0F, 290.0F},
                     .sliced = true}).color = kCard;
  SceneObject& figure = ui::AddChild(obj, "Figure");
  ui::PlaceRect(figure, kCentre, {0.0F, 0.0F}, {285.0F, 285.0F});
  figure.GetTransform().SetLocalScale({0.85F, 0.85F, 1.0F});
  // The figure's parts, back to front; every part shares the 512 x 512 figure canvas.
  struct PartSpec {
    const char* id;
    const char* suffix;
  };
  constexpr std::array<PartSpec, 8> parts{{{"hair", "_back"},
                                           {"cloth", ""},
                                           {"head", ""},
                                           {"nose", ""},
                                           {"mouth", ""},
                                           {"eyes", ""},
                                           {"eyebrows", ""},
                                           {"hair", "_front"}}};
  for (const PartSpec& spec : parts) {
    SceneObject& partObj = ui::AddChild(figure, std::string(spec.id) + spec.suffix);
    ui::PlaceRect(partObj, kCentre, {0.0F, 0.0F}, {285.0F, 285.0F});
    auto& image = partObj.AddComponent<Image>();
    image.raycastTarget = false;
    image.SetEnabled(false);  // until the part's sprite is set
    auto& part = partObj.AddComponent<mirel::TKMEndingResultCharPart>();
    part.id = spec.id;
    part.suffix = spec.suffix;
    part.imgTarget = &image;
  }
  ui::AddImage(obj, {.name = "Heart", .sprite = "ui/heart", .position = {-45.0F, -150.0F}, .scale = 0.6F});
  icon.txtHeart = &ui::AddLabel(obj, {.name = "TxtHeart", .text = "+0", .fontSize = 52.0F, .position = {30.0F, -152.0F},
                                      .size = {110.0F, 70.0F}, .alignH = TextAlignH::Left, .wrap = false});
  // Up to three stars over the card's top edge: the orders served without a mistake.
  for (int s = 0; s < 3; ++s) {
    Image& star = ui::AddImage(obj, {.name = "Star" + std::to_string(s), .sprite = "ui/star",
                                     .position = {(static_cast<float>(s) - 1.0F) * 62.0F, 178.0F}, .scale = 0.5F});
    star.Owner().SetActive(false);
    icon.stars.push_back(&star.Owner());
  }
  return icon;
}

// The result: the cuisine's level bar over a row of customer icons, on a wide panel.
mirel::TKMEndingResult& BuildResult(SceneObject& root) {
  SceneObject& obj = ui::AddChild(root, "Result");
  ui::StretchRect(obj);
  auto& result = obj.AddComponent<mirel::TKMEndingResult>();
  Image& panel = ui::AddImage(obj, {.name = "Panel", .sprite = "ui/panel", .position = {0.0F, -40.0F},
                                    .size = {1320.0F, 760.0F}, .sliced = true, .takesPresses = true});
  SceneObject& p = panel.Owner();

  SceneObject& level = ui::AddChild(p, "Progress");
  ui::PlaceRect(level, kCentre, {30.0F, 250.0F}, {600.0F, 96.0F});
  auto& progress = level.AddComponent<mirel::TKMEndingResultProgress>();
  ui::AddImage(level, {.name = "Frame", .sprite = "ui/level_frame", .position = {0.0F, 0.0F}, .size = {560.0F, 64.0F},
                       .sliced = true});
  Image& fill = ui::AddImage(level, {.name = "Fill", .sprite = "ui/level_fill", .position = {0.0F, 0.0F},
                                     .size = {544.0F, 48.0F}, .sliced = true});
  fill.fillMethod = platform::FillMethod::Horizontal;
  fill.fillOrigin = 0;
  fill.SetFillAmount(0.0F);
  progress.imgBar = &fill;
  ui::AddImage(level, {.name = "Heart", .sprite = "ui/heart", .position = {-290.0F, 0.0F}});
  progress.txtLevel = &ui::AddLabel(level, {.name = "Text", .text = "Level 1", .fontSize = 40.0F,
                                            .position = {0.0F, -1.0F}, .size = {400.0F, 60.0F}, .wrap = false});
  result.progress = &progress;

  for (int i = 0; i < kEndingIcons; ++i) {
    const float x = (static_cast<float>(i) - (kEndingIcons - 1) / 2.0F) * 300.0F;
    result.icons.push_back(&BuildIcon(p, i, x));
  }
  // Nobody served: a kind face and "Try again!" where the customers would stand.
  SceneObject& tryAgain = ui::AddChild(p, "TryAgain");
  ui::PlaceRect(tryAgain, kCentre, {0.0F, -40.0F}, {600.0F, 420.0F});
  ui::AddImage(tryAgain, {.name = "Face", .sprite = "ui/face_try_again", .position = {0.0F, 50.0F}});
  ui::AddLabel(tryAgain, {.name = "Text", .text = tolu::ToluTexts::Get("try_again", "Try again!"), .fontSize = 64.0F,
                          .position = {0.0F, -150.0F}, .size = {600.0F, 90.0F}, .wrap = false});
  tryAgain.SetActive(false);
  result.tryAgain = &tryAgain;
  result.templateHeart = HeartTemplate();
  auto* r = &result;
  result.btnOk = &ui::AddRoundButton(p, {.name = "BtnOk", .colour = "green", .icon = "ui/icon_check",
                                         .position = {0.0F, -380.0F}, .scale = 1.0F, .onTap = [r] { r->Ok(); }}).face.GetTransform();
  return result;
}

// The more-games icon's corner of the screen, as on the menu.
constexpr Vec2 kMoreGamesSlot{420.0F, 420.0F};

}  // namespace

platform::TemplatePtr EndingTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("Ending", [](SceneObject& root) {
    ui::StretchRect(root);
    auto& ending = root.AddComponent<mirel::TKMGameEnding>();
    root.AddComponent<tolu::ToluPlaceMusic>().bgm = kEndingMusic;
    SceneObject& veil = ui::AddChild(root, "Veil");
    auto& veilImage = veil.AddComponent<Image>();
    veilImage.color = kVeil;
    veilImage.raycastTarget = true;  // the kitchen below takes no more taps
    ui::StretchRect(veil);
    ending.hudCoins = &BuildCoins(root);
    ending.receipt = &BuildReceipt(root);
    ending.result = &BuildResult(root);
    auto* e = &ending;
    ending.btnHome = &ui::AddRoundButton(root, {.name = "BtnHome", .colour = "orange", .icon = "ui/icon_home",
                                                .position = {-480.0F, -420.0F}, .scale = 0.9F, .onTap = [e] {
      e->ToSelect();
    }}).Owner();
    // The studio's other games, in the top left corner clear of the receipt and the result; the icon
    // takes the presses over its whole slot, so the slot is only the corner.
    SceneObject& moreGamesSlot = ui::AddChild(root, "MoreGamesSlot");
    ui::PlaceRect(moreGamesSlot, {0.0F, 1.0F}, {kMoreGamesSlot.x * 0.5F, -kMoreGamesSlot.y * 0.5F}, kMoreGamesSlot);
    ending.moreGames = &BuildIconMoreGames(moreGamesSlot, MoreGamesCorner::TopLeft);
  });
  return templ;
}

// Must run before the ending is first asked for by kEndingPath, since this call ties that path to
// the template.
void RegisterKitchenEndingTemplates() { platform::Resources::RegisterTemplate(kEndingPath, EndingTemplate()); }

}  // namespace content
