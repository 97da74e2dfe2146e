#include "content/MoreGamesIcon.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "content/ui/Sprites.h"
#include "content/ui/Widgets.h"
#include "core/NEngine.h"
#include "platform/base/Log.h"
#include "platform/os/LinkOpener.h"
#include "platform/json/JsonRecord.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shell/NLocale.h"
#include "shell/ToluConstants.h"
#include "shell/ToluTexts.h"

namespace content {
namespace {

using platform::Image;
using platform::RectTransform;
using platform::SceneObject;
using platform::TextLabel;
using platform::Vec2;

// One promoted game as the links document lists it.
struct MoreGamesAppEntry {
  std::string id;
  std::string desc;    // locale key of its name
  std::string sprite;  // resource path of its picture
  std::string iosUrl;
  std::string googleUrl;
  std::string webUrl;
};
LK_JSON_RECORD(MoreGamesAppEntry, id, desc, sprite, iosUrl, googleUrl, webUrl)

struct MoreGamesAppsDocument {
  std::vector<MoreGamesAppEntry> apps;
};
LK_JSON_RECORD(MoreGamesAppsDocument, apps)

constexpr const char* kMoreGamesFont = "fonts/ComicNeue-Bold";
constexpr platform::Color kMoreGamesInk{0.231F, 0.137F, 0.078F, 1.0F};
constexpr platform::Color kMoreGamesBadgeText{1.0F, 1.0F, 1.0F, 1.0F};
constexpr const char* kMoreGamesAdKey = "more_games_ad";

// The icon: the frame, the caption pill hanging under it; its pivot is the frame's centre.
constexpr Vec2 kMoreGamesFrameSize{212.0F, 212.0F};
constexpr Vec2 kMoreGamesPictureSize{176.0F, 176.0F};
constexpr Vec2 kMoreGamesCaptionSize{320.0F, 64.0F};
// -212 / 2 - 18 = -124. The pill is 64 high, so it spans -92 to -156 and overlaps the lowest 14
// units of the frame, whose bottom edge is at -106.
constexpr float kMoreGamesCaptionY = -kMoreGamesFrameSize.y / 2.0F - 18.0F;
constexpr float kMoreGamesBadgeHeight = 52.0F;
constexpr float kMoreGamesBadgeFont = 30.0F;
// Shown: the frame's centre this far from the corner's two edges; hidden: beyond the left edge
// (the caption is wider than the frame). The arc bulges away from the screen's edge.
constexpr float kMoreGamesEdgeX = 190.0F;
constexpr float kMoreGamesEdgeY = 200.0F;
// The caption reaches 160 units to each side of the centre, so at -260 its right end is at -100,
// well off the screen. At the shown 190 its left end is at 30, just inside.
constexpr float kMoreGamesHiddenX = -260.0F;
constexpr float kMoreGamesArcBulge = 140.0F;

void DropRefusedAppLink(std::string& link, const std::string& what) {
  if (link.empty()) return;
  if (const std::string why = platform::LinkOpener::RefusalReason(link); !why.empty()) {
    platform::Log::Warn("{}: {} is left out: {}", tolu::ToluConstants::LinksResource, what, why);
    link.clear();
  }
}

std::string MoreGamesText(const nuvo::NLocale* locale, const std::string& key) {
  if (locale != nullptr)
    if (std::optional<std::string> text = locale->GetText(key)) return *text;
  platform::Log::Warn("more-games icon: no text for {}", key);
  return {};
}

Image& AddMoreGamesImage(SceneObject& obj, std::string_view path, bool takesPresses) {
  auto& image = obj.AddComponent<Image>();
  image.sprite = ui::LoadSprite(path, "more-games icon");
  image.raycastTarget = takesPresses;
  return image;
}

TextLabel& AddMoreGamesLabel(SceneObject& obj, std::string text, float fontSize, platform::Color color) {
  auto& label = obj.AddComponent<TextLabel>();
  label.text = std::move(text);
  label.font = kMoreGamesFont;
  label.fontSize = fontSize;
  label.color = color;
  label.wrap = false;
  return label;
}

}  // namespace

std::vector<tolu::ToluIconMoreGames::AppModel> LoadMoreGamesApps(const nuvo::NLocale* locale) {
  if (locale == nullptr) locale = &tolu::ToluTexts::Locale();
  std::vector<tolu::ToluIconMoreGames::AppModel> models;
  const auto json = platform::Resources::LoadJson(tolu::ToluConstants::LinksResource);
  if (!json) {
    platform::Log::Warn("more-games icon: no links document, no games to show");
    return models;
  }
  platform::JsonResult<MoreGamesAppsDocument> read = platform::FromJsonValue<MoreGamesAppsDocument>(*json);
  if (!read) {
    platform::Log::Warn("{}: {}", tolu::ToluConstants::LinksResource, read.Error());
    return models;
  }
  for (MoreGamesAppEntry& app : read.Value().apps) {
    DropRefusedAppLink(app.iosUrl, "apps." + app.id + ".iosUrl");
    DropRefusedAppLink(app.googleUrl, "apps." + app.id + ".googleUrl");
    DropRefusedAppLink(app.webUrl, "apps." + app.id + ".webUrl");
    tolu::ToluIconMoreGames::AppModel model;
    model.sprite = ui::LoadSprite(app.sprite, "more-games icon");
    model.iosUrl = std::move(app.iosUrl);
    model.googleUrl = std::move(app.googleUrl);
    model.webUrl = std::move(app.webUrl);
    if (!model.sprite || model.Url().empty()) {
      platform::Log::Info("more-games icon: {} is left out (no picture, or no link for this platform)", app.id);
      continue;
    }
    model.id = std::move(app.id);
    model.desc = MoreGamesText(locale, app.desc);
    models.push_back(std::move(model));
  }
  return models;
}

tolu::ToluIconMoreGames& BuildIconMoreGames(SceneObject& canvasParent, MoreGamesCorner corner,
                                            const nuvo::NLocale* locale) {
  if (locale == nullptr) locale = &tolu::ToluTexts::Locale();
  const bool top = corner == MoreGamesCorner::TopLeft;
  const Vec2 anchor{0.0F, top ? 1.0F : 0.0F};
  const float y = top ? -kMoreGamesEdgeY + 20.0F : kMoreGamesEdgeY;  // at the top the caption needs the room below

  // The holder covers the parent and stays active, so the icon keeps cycling while hidden.
  SceneObject& holder = ui::AddChild(canvasParent, "MoreGames");
  {
    RectTransform& rt = RectTransform::Of(holder);
    rt.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
    rt.SetSizeDelta({0.0F, 0.0F});
    rt.SetAnchoredPosition({0.0F, 0.0F});
  }
  auto& icon = holder.AddComponent<tolu::ToluIconMoreGames>();

  SceneObject& iconObj = ui::AddChild(holder, "Icon");
  icon.icon = &ui::PlaceRect(iconObj, anchor, {kMoreGamesHiddenX, y}, kMoreGamesFrameSize);
  AddMoreGamesImage(iconObj, "promo/more_games/frame", true);

  SceneObject& picture = ui::AddChild(iconObj, "Picture");
  ui::PlaceRect(picture, {0.5F, 0.5F}, {0.0F, 0.0F}, kMoreGamesPictureSize);
  icon.imgIcon = &AddMoreGamesImage(picture, "promo/more_games/app_bakery", true);
  icon.imgIcon->preserveAspect = true;
  icon.sprPlaceholder = ui::LoadSprite("promo/more_games/placeholder", "more-games icon");

  SceneObject& caption = ui::AddChild(iconObj, "Caption");
  ui::PlaceRect(caption, {0.5F, 0.5F}, {0.0F, kMoreGamesCaptionY}, kMoreGamesCaptionSize);
  {
    Image& pill = AddMoreGamesImage(caption, "ui/hud_panel", true);
    pill.type = platform::ImageType::Sliced;
  }
  SceneObject& captionText = ui::AddChild(caption, "Text");
  ui::PlaceRect(captionText, {0.5F, 0.5F}, {0.0F, -2.0F}, kMoreGamesCaptionSize - Vec2{36.0F, 8.0F});
  icon.txtDesc = &AddMoreGamesLabel(captionText, "", 32.0F, kMoreGamesInk);
  icon.txtDesc->shrinkToFit = true;  // a fetched game's name can be longer than the game's own

  // The badge sits on the frame's top-right corner, as wide as its word needs.
  const std::string adText = MoreGamesText(locale, kMoreGamesAdKey);
  const float badgeWidth = std::max(84.0F, static_cast<float>(adText.size()) * kMoreGamesBadgeFont * 0.56F + 36.0F);
  SceneObject& badge = ui::AddChild(iconObj, "Ad");
  ui::PlaceRect(badge, {0.5F, 0.5F}, {kMoreGamesFrameSize.x / 2.0F - badgeWidth / 2.0F + 14.0F, kMoreGamesFrameSize.y / 2.0F - 8.0F},
        {badgeWidth, kMoreGamesBadgeHeight});
  {
    Image& pill = AddMoreGamesImage(badge, "promo/more_games/ad_badge", false);
    pill.type = platform::ImageType::Sliced;
  }
  icon.txtAd = &AddMoreGamesLabel(badge, adText, kMoreGamesBadgeFont, kMoreGamesBadgeText);

  icon.models = LoadMoreGamesApps(locale);
  icon.showPos = {kMoreGamesEdgeX, y};
  icon.hidePos = {kMoreGamesHiddenX, y};
  icon.controlPos = {0.0F, top ? -kMoreGamesArcBulge : kMoreGamesArcBulge};
  icon.durationMove = 1.0F;
  icon.durationFade = 0.5F;
  icon.delayShowNext = 3.0F;
  return icon;
}

}  // namespace content
