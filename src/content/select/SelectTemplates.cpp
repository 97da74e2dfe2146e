#include "content/select/SelectTemplates.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/TChBuilderConfig.h"
#include "platform/base/Services.h"
#include "characters/TChBuilderConfigLoader.h"
#include "content/characters/CharacterRig.h"
#include "content/characters/KitchenChefTemplate.h"
#include "content/characters/SelectChefTemplate.h"
#include "content/ui/Sprites.h"
#include "content/ui/Screen.h"
#include "content/ui/Widgets.h"
#include "content/select/FollowWorldAnchor.h"
#include "content/ui/Widgets.h"
#include "kitchen/game/TKMConstants.h"
#include "platform/input/PointerArea.h"
#include "scenes/TKMPriceHint.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/TKMSelectCharacter.h"
#include "scenes/TKMSelectPanelTabDressUpCharacter.h"
#include "scenes/TKMSelectPanelTabDressUpCharacterAccessory.h"
#include "scenes/TKMSelectPanelTabDressUpItem.h"
#include "shell/ToluTexts.h"

namespace content::select {
namespace {

using platform::Image;
using platform::SceneObject;
using platform::SpriteRenderer;
using platform::Vec2;
using platform::Vec3;
namespace mirel = tolu::kitchen::mirel;

// World sorting orders of a chef view: the podium behind the chef, the signs in front of both.
constexpr int kSortPodium = -10;
// The signs stack upwards from here: tag and play button at 20, coin and play icon at 21, padlock
// at 22.
constexpr int kSortSign = 20;

}  // namespace

platform::TemplatePtr SelectCharacterTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("SelectCharacter", [](SceneObject& root) {
    auto& view = root.AddComponent<mirel::TKMSelectCharacter>();
    // Taps land anywhere on the chef or the podium.
    auto& area = root.AddComponent<platform::PointerArea>();
    area.size = {4.4F, 5.4F};
    area.offset = {0.0F, 0.55F};

    ui::AddSprite(root, {.name = "Podium", .sprite = "select/podium", .position = kPodiumAt, .order = kSortPodium});
    SceneObject& chef = ui::AddChild(root, "Chef");
    chef.GetTransform().SetLocalPosition(kChefAt);
    chef.GetTransform().SetLocalScale({kChefScale, kChefScale, 1.0F});
    view.character = BuildSelectChef(chef).character;

    // Locked: the coin and the price on a tag across the podium, a padlock at the chef's shoulder.
    SpriteRenderer& coin = ui::AddSprite(root, {.name = "Coin", .sprite = "ui/coin",
                                                .position = kSignAt + Vec3{-0.62F, 0.0F, 0.0F}, .order = kSortSign + 1});
    view.srCoin = &coin;
    view.srTag = &ui::AddSprite(coin.Owner(), {.name = "Tag", .sprite = "select/price_tag",
                                               .position = {0.62F, 0.0F, 0.0F}, .order = kSortSign});
    ui::AddSprite(coin.Owner(), {.name = "Lock", .sprite = "select/lock", .position = {2.25F, 3.0F, 0.0F},
                                 .order = kSortSign + 2});
    SceneObject& feeAnchor = ui::AddChild(coin.Owner(), "FeeAnchor");
    feeAnchor.GetTransform().SetLocalPosition({1.02F, -0.02F, 0.0F});
    SceneObject& missingAnchor = ui::AddChild(coin.Owner(), "MissingAnchor");
    missingAnchor.GetTransform().SetLocalPosition({2.45F, -0.02F, 0.0F});

    // Unlocked: the green play button on the podium.
    SpriteRenderer& play = ui::AddSprite(root, {.name = "Play", .sprite = "ui/button_green", .position = kSignAt,
                                                .order = kSortSign});
    play.Owner().GetTransform().SetLocalScale({0.8F, 0.8F, 1.0F});
    ui::AddSprite(play.Owner(), {.name = "Icon", .sprite = "ui/icon_play", .position = {0.0F, 0.0F, 0.0F},
                                 .order = kSortSign + 1});
    view.srPlay = &play;

    // The price is text, so it lives on the UI layer above the world and follows its anchor.
    if (SceneObject* layer = root.GetScene().Find("Canvas/StripLabels")) {
      platform::TextLabel& fee = ui::AddLabel(*layer, {.name = "Fee", .text = "0", .fontSize = 60.0F,
                                                       .position = {0.0F, 0.0F}, .size = {150.0F, 80.0F}, .wrap = false});
      auto& follow = fee.Owner().AddComponent<FollowWorldAnchor>();
      follow.anchor = &feeAnchor.GetTransform();
      view.txtFee = &fee;
      // The coins missing, red on a light pill beside the tag (the podium's edge is red too).
      Image& pill = ui::AddImage(*layer, {.name = "Missing", .sprite = "ui/hud_panel", .position = {0.0F, 0.0F},
                                          .size = {130.0F, 60.0F}, .sliced = true});
      pill.Owner().AddComponent<FollowWorldAnchor>().anchor = &missingAnchor.GetTransform();
      view.txtMissing = &ui::AddLabel(pill.Owner(), {.name = "Text", .text = "", .fontSize = 38.0F,
                                                     .position = {0.0F, -1.0F}, .size = {120.0F, 54.0F},
                                                     .color = ui::kMissingRed, .wrap = false});
      pill.Owner().SetActive(false);
      view.missing = &pill.Owner();
    }
  });
  return templ;
}

platform::TemplatePtr DressUpItemTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("DressUpItem", [](SceneObject& root) {
    platform::RectTransform& rt = platform::RectTransform::Of(root);
    rt.SetAnchors(ui::kCentre, ui::kCentre);
    rt.SetSizeDelta({300.0F, 284.0F});
    auto& item = root.AddComponent<mirel::TKMSelectPanelTabDressUpItem>();
    ui::AddImage(root, {.name = "Card", .sprite = "select/card", .position = {0.0F, 0.0F}, .size = {300.0F, 284.0F},
                        .sliced = true, .takesPresses = true});
    // The preview chef's 512-unit square a little under half size: hat to knees above the button,
    // inside the card.
    SceneObject& figure = ui::AddRect(root, {.name = "Figure", .position = {0.0F, 12.0F}, .size = {512.0F, 512.0F}});
    figure.GetTransform().SetLocalScale({0.46F, 0.46F, 1.0F});
    item.parentCharacter = &figure;

    Image& btn = ui::AddImage(root, {.name = "Btn", .sprite = "select/button_buy", .position = {0.0F, -98.0F},
                                     .size = {220.0F, 76.0F}, .sliced = true});
    item.imgBtn = &btn;
    platform::TextLabel& fee = ui::AddLabel(btn.Owner(), {.name = "Fee", .text = "0", .fontSize = 48.0F,
                                                          .position = {26.0F, 2.0F}, .size = {120.0F, 64.0F},
                                                          .color = ui::kWhite, .wrap = false});
    ui::AddImage(fee.Owner(), {.name = "Coin", .sprite = "ui/coin", .position = {-82.0F, 0.0F}, .scale = 0.6F});
    item.txtFee = &fee;
    item.txtWear = &ui::AddLabel(btn.Owner(), {.name = "Wear", .text = tolu::ToluTexts::Get("wear", "WEAR"),
                                               .fontSize = 44.0F, .position = {0.0F, 2.0F}, .size = {200.0F, 64.0F},
                                               .color = ui::kWhite, .wrap = false});
    item.imgLocked = &ui::AddImage(root, {.name = "Lock", .sprite = "select/lock", .position = {108.0F, 100.0F},
                                          .scale = 0.6F});
    AddPriceHint(btn, {110.0F, 14.0F}, item.price);

    auto* i = &item;
    ui::MakeButton(root, [i] { i->TapPurchaseOrWear(); });
  });
  return templ;
}

platform::TemplatePtr DressUpPreviewTemplate(const std::string& cuisineId) {
  struct Previews {
    std::map<std::string, platform::TemplatePtr> made;  // by cuisine id
  };
  std::map<std::string, platform::TemplatePtr>& made = platform::Services::Current().Get<Previews>().made;
  if (auto it = made.find(cuisineId); it != made.end()) return it->second;
  platform::TemplatePtr templ = platform::Template::Create("Preview", [cuisineId](SceneObject& root) {
    platform::RectTransform& rt = platform::RectTransform::Of(root);
    rt.SetAnchors(ui::kCentre, ui::kCentre);
    rt.SetSizeDelta({512.0F, 512.0F});
    root.AddComponent<mirel::TKMSelectPanelTabDressUpCharacter>();

    static const std::shared_ptr<const tolu::charbuilding::TChBuilderConfig> config =
        tolu::charbuilding::TChBuilderConfigLoader::Load();
    const tolu::charbuilding::CharacterModelPtr model = mirel::TKMConstants::GetGameCharacter(cuisineId);
    auto part = [&](const char* id) { return model ? model->GetPart(id) : nullptr; };
    auto colour = [&](const char* id) {
      auto p = part(id);
      return config && p ? config->GetPartColor(id, p->color) : platform::Color::White();
    };
    // A layer of the 512-unit canvas (or the 256-unit arm canvas) showing "chars/parts/<name>".
    auto layer = [](SceneObject& parent, const char* name, const std::string& sprite, platform::Color tint) {
      Image& image = ui::AddImage(parent, {.name = name, .sprite = std::string(kPartFolder) + "/" + sprite,
                                           .position = {0.0F, 0.0F}});
      image.color = tint;
      return &image;
    };
    auto sprite = [&](const char* id, const char* suffix = "") {
      auto p = part(id);
      return p ? p->SpritePath() + suffix : std::string();
    };
    auto slot = [](SceneObject& parent, const std::string& id) {
      std::string name = "Acc" + id;
      name[3] = static_cast<char>(name[3] - 'a' + 'A');
      SceneObject& obj = ui::AddRect(parent, {.name = name, .position = {0.0F, 0.0F}, .size = {512.0F, 512.0F}});
      auto& image = obj.AddComponent<Image>();
      image.raycastTarget = false;
      auto& acc = obj.AddComponent<mirel::TKMSelectPanelTabDressUpCharacterAccessory>();
      acc.id = id;
      acc.img = &image;
      obj.SetActive(false);
    };

    // Back to front, as the chefs of the strip are drawn.
    const platform::Color skin = colour("head");
    if (part("hair")) layer(root, "HairBack", sprite("hair", "_back"), colour("hair"));
    if (part("cloth")) layer(root, "Cloth", sprite("cloth"), colour("cloth"));
    for (int side = 0; side < 2; ++side) {
      // The arms pivot at the shoulders, (-84, -100) and (84, -100) from the centre; the right one mirrored.
      SceneObject& arm = ui::AddRect(root, {.name = side == 0 ? "ArmL" : "ArmR",
                                            .position = {side == 0 ? -84.0F : 84.0F, -100.0F}, .size = {256.0F, 256.0F}});
      if (side == 1) arm.GetTransform().SetLocalScale({-1.0F, 1.0F, 1.0F});
      layer(arm, "Skin", "hand_a", skin);
      if (part("cloth")) layer(arm, "Sleeve", sprite("cloth", "_hand"), platform::Color::White());
      if (side == 0) slot(arm, "hand");
    }
    slot(root, "neck");
    layer(root, "Head", sprite("head"), skin);
    if (part("nose")) layer(root, "Nose", sprite("nose"), colour("nose"));
    if (part("eyes")) layer(root, "Eyes", sprite("eyes"), colour("eyes"));
    if (part("mouth")) layer(root, "Mouth", sprite("mouth"), colour("mouth"));
    slot(root, "mustache");
    slot(root, "glasses");
    if (part("hair")) layer(root, "HairFront", sprite("hair", "_front"), colour("hair"));
    if (part("eyebrows")) layer(root, "Eyebrows", sprite("eyebrows"), colour("eyebrows"));
    const std::string hat = part("hat") ? sprite("hat") : std::string(kChefDefaultHat);
    layer(root, "Hat", hat, platform::Color::White());
    for (Image* image : root.GetComponentsInChildren<Image>(true)) image->raycastTarget = false;
  });
  made.emplace(cuisineId, templ);
  return templ;
}

void AddPriceHint(Image& button, platform::Vec2 position, mirel::TKMPriceHint& hint) {
  Image& pill = ui::AddImage(button.Owner(), {.name = "Missing", .sprite = "ui/hud_panel", .position = position,
                                              .size = {120.0F, 54.0F}, .sliced = true});
  hint.txtMissing = &ui::AddLabel(pill.Owner(), {.name = "Text", .text = "", .fontSize = 34.0F, .position = {0.0F, -1.0F},
                                                 .size = {110.0F, 48.0F},
                                                 .color = ui::kMissingRed, .wrap = false});
  pill.Owner().SetActive(false);
  hint.missing = &pill.Owner();
  hint.imgBuy = &button;
}

}  // namespace content::select
