#include "content/kitchen/KitchenEnding.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "content/MoreGamesIcon.h"
#include "content/kitchen/KitchenHud.h"
#include "content/kitchen/KitchenSprites.h"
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

constexpr const char* kFont = "fonts/ComicNeue-Bold";
constexpr Color kInk{0.231F, 0.137F, 0.078F, 1.0F};
constexpr Color kVeil{0.231F, 0.137F, 0.078F, 0.6F};
// The lost customer's figure on the receipt: the customer icon faded, a cross over it.
constexpr Color kLost{1.0F, 1.0F, 1.0F, 0.5F};
// The customer cards on the result screen: a warm peach on the cream panel.
constexpr Color kCard{1.0F, 0.86F, 0.72F, 1.0F};
constexpr Vec2 kCentre{0.5F, 0.5F};
constexpr Vec2 kTopCentre{0.5F, 1.0F};

Image& AddImage(SceneObject& parent, std::string name, std::string_view path, Vec2 position, float scale = 1.0F,
                bool takesPresses = false) {
  SceneObject& obj = KitchenChild(parent, std::move(name));
  auto& image = obj.AddComponent<Image>();
  image.sprite = LoadKitchenSprite(path, "Kitchen ending");
  image.raycastTarget = takesPresses;
  RectTransform& rt = RectTransform::Of(obj);
  rt.SetAnchors(kCentre, kCentre);
  image.SetNativeSize();
  rt.SetAnchoredPosition(position);
  if (scale != 1.0F) rt.SetLocalScale({scale, scale, 1.0F});
  return image;
}

Image& AddSliced(SceneObject& parent, std::string name, std::string_view path, Vec2 position, Vec2 size,
                 bool takesPresses = false) {
  SceneObject& obj = KitchenChild(parent, std::move(name));
  auto& image = obj.AddComponent<Image>();
  image.sprite = LoadKitchenSprite(path, "Kitchen ending");
  image.type = platform::ImageType::Sliced;
  image.raycastTarget = takesPresses;
  PlaceRect(obj, kCentre, position, size);
  return image;
}

TextLabel& AddLabel(SceneObject& parent, std::string name, std::string text, float fontSize, Vec2 position,
                    Vec2 size, TextAlignH align = TextAlignH::Center) {
  SceneObject& obj = KitchenChild(parent, std::move(name));
  PlaceRect(obj, kCentre, position, size);
  auto& label = obj.AddComponent<TextLabel>();
  label.text = std::move(text);
  label.font = kFont;
  label.fontSize = fontSize;
  label.color = kInk;
  label.alignH = align;
  label.wrap = false;
  return label;
}

platform::Camera* UiCamera(const SceneObject& obj) {
  platform::Canvas* canvas = platform::Canvas::RootOf(obj);
  return canvas != nullptr ? canvas->EffectiveCamera() : nullptr;
}

// A round button (ui/button_<colour>) with its icon, pressed in to 0.95. The template is built under
// its parent, so the canvas' camera is there to test releases with.
Image& AddRoundButton(SceneObject& parent, std::string name, std::string_view colour, std::string_view icon,
                      Vec2 position, float scale, std::function<void()> onTap) {
  Image& base = AddImage(parent, std::move(name), "ui/button_" + std::string(colour), position, scale, true);
  const float lift = base.sprite ? base.sprite->PixelSize().y * (base.sprite->Pivot().y - 0.5F) : 0.0F;
  AddImage(base.Owner(), "Icon", "ui/icon_" + std::string(icon), {0.0F, lift});
  auto& button = base.Owner().AddComponent<nuvo::NTappableUI>();
  button.InitTappable(UiCamera(base.Owner()));
  button.AddScaleListener(0.95F, 1.0F);
  if (onTap) button.OnEndInside.Add([onTap = std::move(onTap)](const platform::PointerEventData&) { onTap(); });
  return base;
}

platform::TemplatePtr FlyingCoinTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("EndingFlyingCoin", [](SceneObject& root) {
    auto& image = root.AddComponent<Image>();
    image.sprite = LoadKitchenSprite("ui/coin", "Kitchen ending");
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
    image.sprite = LoadKitchenSprite("ui/heart", "Kitchen ending");
    image.raycastTarget = false;
    image.SetNativeSize();
    root.GetTransform().SetLocalScale({0.6F, 0.6F, 1.0F});
    root.AddComponent<mirel::TKMEndingHeartAnim>();
  });
  return templ;
}

// The coin counter over the HUD's (x 540..790 of the reference screen, y 68 from the top).
mirel::TKHudCoins& BuildCoins(SceneObject& root) {
  SceneObject& group = KitchenChild(root, "Coins");
  PlaceRect(group, kTopCentre, {665.0F - 960.0F, -68.0F}, {250.0F, 104.0F});
  auto& coins = group.AddComponent<mirel::TKHudCoins>();
  const float pillLeft = -125.0F + 50.0F;
  const float pillWidth = 200.0F;
  AddSliced(group, "Panel", "ui/hud_panel", {pillLeft + pillWidth / 2.0F, 0.0F}, {pillWidth, 88.0F});
  Image& icon = AddImage(group, "Icon", "ui/coin", {pillLeft, 0.0F});
  const float iconRight = pillLeft + icon.GetRectTransform().Size().x / 2.0F;
  const float textRight = pillLeft + pillWidth - 24.0F;
  coins.txt = &AddLabel(group, "Text", "0", 52.0F, {(iconRight + textRight) / 2.0F, -2.0F}, {textRight - iconRight, 80.0F});
  coins.maxAnimCount = 10;
  coins.templateAnim = FlyingCoinTemplate();
  return coins;
}

// The receipt: 540 x 860 of paper between the HUD row and the screen's bottom, a row per number.
mirel::TKMEndingReceipt& BuildReceipt(SceneObject& root) {
  SceneObject& obj = KitchenChild(root, "Receipt");
  PlaceRect(obj, kCentre, {0.0F, -40.0F}, {540.0F, 860.0F});
  auto& receipt = obj.AddComponent<mirel::TKMEndingReceipt>();
  SceneObject& paperObj = KitchenChild(obj, "Paper");
  auto& paper = paperObj.AddComponent<Image>();
  paper.sprite = LoadKitchenSprite("ui/panel", "Kitchen ending");
  paper.type = platform::ImageType::Sliced;
  paper.raycastTarget = true;
  StretchRect(paperObj);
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
    SceneObject& line = KitchenChild(obj, row.name);
    PlaceRect(line, kCentre, {0.0F, y}, {440.0F, 84.0F});
    Image& icon = AddImage(line, "Icon", row.icon, {-180.0F, 0.0F}, 0.6F);
    if (std::string_view(row.name) == "CustLeft") {
      icon.color = kLost;
      AddImage(line, "Cross", "ui/icon_cross", {-165.0F, -15.0F}, 0.4F);
    }
    AddLabel(line, "Caption", tolu::ToluTexts::Get(row.key, row.caption), 44.0F, {-20.0F, -2.0F}, {220.0F, 70.0F}, TextAlignH::Left);
    receipt.*row.label = &AddLabel(line, "Value", "0", 48.0F, {160.0F, -2.0F}, {120.0F, 70.0F}, TextAlignH::Right);
    y -= 92.0F;
  }
  // The rule above the total, then the total.
  Image& rule = AddSliced(obj, "Rule", "ui/level_fill", {0.0F, y + 30.0F}, {440.0F, 8.0F});
  rule.color = kInk;
  SceneObject& total = KitchenChild(obj, "Total");
  PlaceRect(total, kCentre, {0.0F, y - 30.0F}, {440.0F, 100.0F});
  AddImage(total, "Icon", "ui/coin", {-180.0F, 0.0F}, 0.85F);
  AddLabel(total, "Caption", tolu::ToluTexts::Get("receipt_total", "Total"), 56.0F, {-20.0F, -2.0F}, {220.0F, 90.0F}, TextAlignH::Left);
  receipt.txtTotal = &AddLabel(total, "Value", "0", 64.0F, {150.0F, -2.0F}, {140.0F, 90.0F}, TextAlignH::Right);

  // The perfect stamp, over the paper's top right corner, tilted.
  Image& stamp = AddImage(obj, "Perfect", "ui/star", {225.0F, 440.0F}, 1.3F);
  stamp.GetTransform().SetLocalRotation(-15.0F);
  receipt.imgPerfect = &stamp;
  auto* r = &receipt;
  receipt.btnOk = &AddRoundButton(obj, "BtnOk", "green", "check", {0.0F, -430.0F}, 0.9F, [r] { r->Ok(); });
  return receipt;
}

// One customer's icon: a card with the customer's figure, and a heart with "+{0}" below.
mirel::TKMEndingResultCharIcon& BuildIcon(SceneObject& parent, int index, float x) {
  SceneObject& obj = KitchenChild(parent, "Icon" + std::to_string(index));
  PlaceRect(obj, kCentre, {x, -30.0F}, {250.0F, 360.0F});
  auto& icon = obj.AddComponent<mirel::TKMEndingResultCharIcon>();
  AddSliced(obj, "Card", "ui/panel", {0.0F, 30.0F}, {250.0F, 290.0F}).color = kCard;
  SceneObject& figure = KitchenChild(obj, "Figure");
  PlaceRect(figure, kCentre, {0.0F, 0.0F}, {285.0F, 285.0F});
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
    SceneObject& partObj = KitchenChild(figure, std::string(spec.id) + spec.suffix);
    PlaceRect(partObj, kCentre, {0.0F, 0.0F}, {285.0F, 285.0F});
    auto& image = partObj.AddComponent<Image>();
    image.raycastTarget = false;
    image.SetEnabled(false);  // until the part's sprite is set
    auto& part = partObj.AddComponent<mirel::TKMEndingResultCharPart>();
    part.id = spec.id;
    part.suffix = spec.suffix;
    part.imgTarget = &image;
  }
  AddImage(obj, "Heart", "ui/heart", {-45.0F, -150.0F}, 0.6F);
  icon.txtHeart = &AddLabel(obj, "TxtHeart", "+0", 52.0F, {30.0F, -152.0F}, {110.0F, 70.0F}, TextAlignH::Left);
  // Up to three stars over the card's top edge: the orders served without a mistake.
  for (int s = 0; s < 3; ++s) {
    Image& star = AddImage(obj, "Star" + std::to_string(s), "ui/star", {(static_cast<float>(s) - 1.0F) * 62.0F, 178.0F}, 0.5F);
    star.Owner().SetActive(false);
    icon.stars.push_back(&star.Owner());
  }
  return icon;
}

// The result: the cuisine's level bar over a row of customer icons, on a wide panel.
mirel::TKMEndingResult& BuildResult(SceneObject& root) {
  SceneObject& obj = KitchenChild(root, "Result");
  StretchRect(obj);
  auto& result = obj.AddComponent<mirel::TKMEndingResult>();
  Image& panel = AddSliced(obj, "Panel", "ui/panel", {0.0F, -40.0F}, {1320.0F, 760.0F}, true);
  SceneObject& p = panel.Owner();

  SceneObject& level = KitchenChild(p, "Progress");
  PlaceRect(level, kCentre, {30.0F, 250.0F}, {600.0F, 96.0F});
  auto& progress = level.AddComponent<mirel::TKMEndingResultProgress>();
  AddSliced(level, "Frame", "ui/level_frame", {0.0F, 0.0F}, {560.0F, 64.0F});
  Image& fill = AddSliced(level, "Fill", "ui/level_fill", {0.0F, 0.0F}, {544.0F, 48.0F});
  fill.fillMethod = platform::FillMethod::Horizontal;
  fill.fillOrigin = 0;
  fill.SetFillAmount(0.0F);
  progress.imgBar = &fill;
  AddImage(level, "Heart", "ui/heart", {-290.0F, 0.0F});
  progress.txtLevel = &AddLabel(level, "Text", "Level 1", 40.0F, {0.0F, -1.0F}, {400.0F, 60.0F});
  result.progress = &progress;

  for (int i = 0; i < kEndingIcons; ++i) {
    const float x = (static_cast<float>(i) - (kEndingIcons - 1) / 2.0F) * 300.0F;
    result.icons.push_back(&BuildIcon(p, i, x));
  }
  // Nobody served: a kind face and "Try again!" where the customers would stand.
  SceneObject& tryAgain = KitchenChild(p, "TryAgain");
  PlaceRect(tryAgain, kCentre, {0.0F, -40.0F}, {600.0F, 420.0F});
  AddImage(tryAgain, "Face", "ui/face_try_again", {0.0F, 50.0F});
  AddLabel(tryAgain, "Text", tolu::ToluTexts::Get("try_again", "Try again!"), 64.0F, {0.0F, -150.0F}, {600.0F, 90.0F});
  tryAgain.SetActive(false);
  result.tryAgain = &tryAgain;
  result.templateHeart = HeartTemplate();
  auto* r = &result;
  result.btnOk = &AddRoundButton(p, "BtnOk", "green", "check", {0.0F, -380.0F}, 1.0F, [r] { r->Ok(); }).GetTransform();
  return result;
}

// The more-games icon's corner of the screen, as on the menu.
constexpr Vec2 kMoreGamesSlot{420.0F, 420.0F};

}  // namespace

platform::TemplatePtr EndingTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("Ending", [](SceneObject& root) {
    StretchRect(root);
    auto& ending = root.AddComponent<mirel::TKMGameEnding>();
    SceneObject& veil = KitchenChild(root, "Veil");
    auto& veilImage = veil.AddComponent<Image>();
    veilImage.color = kVeil;
    veilImage.raycastTarget = true;  // the kitchen below takes no more taps
    StretchRect(veil);
    ending.hudCoins = &BuildCoins(root);
    ending.receipt = &BuildReceipt(root);
    ending.result = &BuildResult(root);
    auto* e = &ending;
    ending.btnHome = &AddRoundButton(root, "BtnHome", "orange", "home", {-480.0F, -420.0F}, 0.9F, [e] {
      e->ToSelect();
    }).Owner();
    // The studio's other games, in the top left corner clear of the receipt and the result; the icon
    // takes the presses over its whole slot, so the slot is only the corner.
    SceneObject& moreGamesSlot = KitchenChild(root, "MoreGamesSlot");
    PlaceRect(moreGamesSlot, {0.0F, 1.0F}, {kMoreGamesSlot.x * 0.5F, -kMoreGamesSlot.y * 0.5F}, kMoreGamesSlot);
    ending.moreGames = &BuildIconMoreGames(moreGamesSlot, MoreGamesCorner::TopLeft);
  });
  return templ;
}

void RegisterKitchenEndingTemplates() { platform::Resources::RegisterTemplate(kEndingPath, EndingTemplate()); }

}  // namespace content
