#include "content/panels/CoinShop.h"

#include "content/ui/Sprites.h"
#include "content/ui/Screen.h"
#include "content/ui/Widgets.h"
#include "content/ui/Widgets.h"
#include "kitchen/game/TBQHudCoins.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/panels/TBQStoreAlert.h"
#include "scenes/panels/TBQStorePanelAnim.h"
#include "scenes/panels/TKMStore.h"
#include "tween/ToluResponsiveText.h"

namespace content {
namespace {

using platform::Image;
using platform::SceneObject;
using platform::Vec2;
using tolu::kitchen::mirel::TBQStorePanelAnim;
using tolu::kitchen::mirel::TKMStore;

constexpr platform::Color kShopBackdrop{0.231F, 0.137F, 0.078F, 0.85F};
// The alert's warm yellow, which reads on the dark backdrop.
constexpr platform::Color kAlert{1.0F, 0.86F, 0.35F, 1.0F};

// The two boards side by side inside the central 1440 units, resting slightly above the centre.
constexpr Vec2 kShopBoardSize{520.0F, 580.0F};
constexpr float kShopBoardX = 290.0F;
constexpr float kShopBoardY = 10.0F;
// Units below its resting place a panel starts (and ends) its move.
constexpr float kShopRise = 220.0F;

// A panel that rests at rest (canvas units from the centre): laid out kShopRise lower, where it appears
// and fades out, with hideOffset carrying it up to rest.
TBQStorePanelAnim& AddPanelAnim(SceneObject& obj, Vec2 rest, float delay, float rise = kShopRise) {
  platform::RectTransform& rt = platform::RectTransform::Of(obj);
  rt.SetAnchoredPosition(rest - Vec2{0.0F, rise});
  obj.AddComponent<platform::CanvasGroup>();
  auto& anim = obj.AddComponent<TBQStorePanelAnim>();
  anim.delay = delay;
  anim.hideOffset = {0.0F, rise};
  return anim;
}

}  // namespace

void BuildCoinShopView(TKMStore& store) {
  SceneObject& root = store.Owner();
  SceneObject& view = ui::AddScreenCanvas(root, "CoinShop", kCoinShopOrder).Owner();
  store.viewGroup = &view.AddComponent<platform::CanvasGroup>();

  // The backdrop fades with the panels and keeps the scene's buttons from the finger.
  Image& backdrop = ui::AddVeil(view, kShopBackdrop, "Backdrop");
  store.panelAnims.push_back(&AddPanelAnim(backdrop.Owner(), {0.0F, 0.0F}, 0.0F, 0.0F));

  // Left: the coin pile with the player's coins.
  Image& pile = ui::AddImage(view, {.name = "PanelCoins", .sprite = "panels/board_shop", .position = {0.0F, 0.0F},
                                    .size = kShopBoardSize, .sliced = true, .takesPresses = true});
  store.panelAnims.push_back(&AddPanelAnim(pile.Owner(), {-kShopBoardX, kShopBoardY}, 0.0F));
  ui::AddImage(pile.Owner(), {.name = "Pile", .sprite = "panels/coin_pile", .position = {0.0F, 70.0F}});
  SceneObject& counter = ui::AddChild(pile.Owner(), "Counter");
  ui::PlaceRect(counter, ui::kCentre, {0.0F, -185.0F}, {340.0F, 110.0F});
  ui::AddImage(counter, {.name = "Pill", .sprite = "ui/hud_panel", .position = {20.0F, 0.0F}, .size = {300.0F, 96.0F},
                         .sliced = true});
  ui::AddImage(counter, {.name = "Coin", .sprite = "ui/coin", .position = {-130.0F, 0.0F}});
  platform::TextLabel& number = ui::AddLabel(counter, {.name = "Text", .text = "0", .fontSize = 60.0F,
                                                       .position = {40.0F, -2.0F}, .size = {200.0F, 90.0F}});
  number.wrap = false;
  auto& coins = counter.AddComponent<tolu::kitchen::mirel::TBQHudCoins>();
  coins.txt = &number.Owner().AddComponent<tolu::ToluResponsiveText>();
  coins.sfxAdded = "cling";
  store.hudCoins = &coins;

  // Right: the watch-an-ad offer. The whole board, and the play button on it, start the ad.
  auto* s = &store;
  Image& offer = ui::AddImage(view, {.name = "PanelWatchAd", .sprite = "panels/board_shop", .position = {0.0F, 0.0F},
                                     .size = kShopBoardSize, .sliced = true, .takesPresses = true});
  store.panelAnims.push_back(&AddPanelAnim(offer.Owner(), {kShopBoardX, kShopBoardY}, 0.1F));
  ui::MakeButton(offer.Owner(), [s] { s->WatchAdForCoins(); }, true);
  ui::AddImage(offer.Owner(), {.name = "Tv", .sprite = "panels/watch_ad", .position = {0.0F, 95.0F}});
  SceneObject& reward = ui::AddChild(offer.Owner(), "Reward");
  ui::PlaceRect(reward, ui::kCentre, {-70.0F, -110.0F}, {260.0F, 100.0F});
  ui::AddImage(reward, {.name = "Coin", .sprite = "ui/coin", .position = {-80.0F, 0.0F}});
  platform::TextLabel& plus = ui::AddLabel(reward, {.name = "Text", .text = "+25", .fontSize = 72.0F,
                                                    .position = {68.0F, -2.0F}, .size = {170.0F, 90.0F}});
  plus.wrap = false;
  plus.alignH = platform::TextAlignH::Left;
  ui::AddRoundButton(offer.Owner(), {.name = "BtnWatch", .colour = "green", .icon = "ui/icon_play",
                                     .position = {130.0F, -185.0F}, .scale = 0.8F,
                                     .onTap = [s] { s->WatchAdForCoins(); }, .followMainCamera = true});

  // The close button on the offer's top-right corner, arriving last.
  SceneObject& closeSlot = ui::AddChild(view, "Close");
  ui::PlaceRect(closeSlot, ui::kCentre, {0.0F, 0.0F}, {140.0F, 140.0F});
  store.panelAnims.push_back(&AddPanelAnim(closeSlot, {kShopBoardX + kShopBoardSize.x / 2.0F - 50.0F,
                                                       kShopBoardY + kShopBoardSize.y / 2.0F - 50.0F}, 0.2F));
  ui::AddRoundButton(closeSlot, {.name = "BtnClose", .colour = "red", .icon = "panels/icon_close",
                                 .position = {0.0F, 0.0F}, .scale = 0.8F, .onTap = [s] { s->Show(false); },
                                 .followMainCamera = true});

  // The alert line under the boards.
  SceneObject& alert = ui::AddChild(view, "Alert");
  ui::PlaceRect(alert, ui::kCentre, {0.0F, -400.0F}, {1200.0F, 100.0F});
  auto& line = alert.AddComponent<tolu::kitchen::mirel::TBQStoreAlert>();
  line.txt = &alert.AddComponent<platform::TextLabel>();
  line.txt->font = ui::kFont;
  line.txt->fontSize = 64.0F;
  line.txt->color = kAlert;
  line.txt->wrap = false;
  store.alert = &line;
}

platform::TemplatePtr CoinShopTemplate() {
  static const platform::TemplatePtr templ = TKMStore::Template(BuildCoinShopView);
  return templ;
}

}  // namespace content
