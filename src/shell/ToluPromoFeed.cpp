#include "shell/ToluPromoFeed.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/os/LinkOpener.h"
#include "shell/ToluPlatformDependentString.h"
#include "shell/ToluServerSettings.h"
#include "shell/ToluServerSystem.h"

namespace tolu {

std::string ToluPromoFeed::PlatformId() {
  const ToluPlatformDependentString ids{"ios", "google", "web"};
  return ids.Get();
}

std::optional<std::size_t> ToluPromoFeed::TitleLength(std::string_view text) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++chars) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size() || lead < 0x20 || lead == 0x7F) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return std::nullopt;
    i += length;
  }
  return chars;
}

std::vector<ToluPromoFeed::Game> ToluPromoFeed::GamesOf(const ToluServerModel& doc, const std::string& platformId,
                                                        Picture picture) {
  std::vector<Game> games;
  for (const ToluPromoPlatformModel& platform : doc.promos) {
    if (platform.id != platformId) continue;
    for (const ToluPromoModel& item : platform.items) {
      if (games.size() >= MaxGames) {
        platform::Log::Warn("promotions: more than {} games for {}; the rest are left out", MaxGames, platformId);
        return games;
      }
      const std::string& pictureUrl = picture == Picture::Icon ? item.icon.url : item.thumb.url;
      std::string why;
      if (const std::string refused = platform::LinkOpener::RefusalReason(item.url); !refused.empty()) {
        why = "its link: " + refused;
      } else if (!ToluServerSettings::IsServerUrl(pictureUrl)) {
        why = "its picture is no http(s) address";
      } else if (const std::optional<std::size_t> chars = TitleLength(item.title); !chars || *chars > MaxTitleChars) {
        why = "its title is no text of at most " + std::to_string(MaxTitleChars) + " characters";
      }
      if (!why.empty()) {
        platform::Log::Warn("promotions: game '{}' is left out, {}", item.id, why);
        continue;
      }
      Game game;
      game.id = item.id;
      game.desc = item.title;
      game.iosUrl = game.googleUrl = game.webUrl = item.url;  // the document's list is this platform's already
      game.pictureUrl = pictureUrl;
      games.push_back(std::move(game));
    }
    break;  // the first list of the platform's name
  }
  return games;
}

void ToluPromoFeed::Bind(ToluServerSystem* server, std::vector<Game> builtIn, Picture picture,
                         std::function<void()> onGames, std::function<void(std::size_t)> onPicture) {
  _modelConnection = {};
  _pictureConnection = {};
  _server = server;
  _picture = picture;
  _games = std::move(builtIn);
  _fetched = false;
  _onGames = {};
  _onPicture = {};
  if (_server != nullptr) {
    Take(_server->Model.Value);
    _pictureConnection = _server->Pictures().OnArrived.Add([this](const std::string& url) { PictureArrived(url); });
    _modelConnection = _server->Model.Subscribe([this](const ToluServerModel& doc) {
      if (Take(doc) && _onGames) _onGames();
    });
  }
  _onGames = std::move(onGames);
  _onPicture = std::move(onPicture);
}

bool ToluPromoFeed::Take(const ToluServerModel& doc) {
  std::vector<Game> games = GamesOf(doc, PlatformId(), _picture);
  if (games.empty()) return false;
  _games = std::move(games);
  _fetched = true;
  for (Game& game : _games) game.sprite = _server->Pictures().Get(game.pictureUrl);
  return true;
}

void ToluPromoFeed::PictureArrived(const std::string& url) {
  if (!_fetched) return;
  for (std::size_t i = 0; i < _games.size(); ++i) {
    if (_games[i].pictureUrl != url || _games[i].sprite) continue;
    _games[i].sprite = _server->Pictures().Get(url);
    if (_onPicture) _onPicture(i);
  }
}

}  // namespace tolu
