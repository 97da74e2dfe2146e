#pragma once
// Which promoted games a view shows: the running platform's games of the fetched promotion document
// once there is one that lists any, else the view's built-in games. A document that arrives while the
// view is up replaces the built-in games then (onGames), and each fetched game's picture is asked of
// the promotion system's pictures and put into the game's sprite when it arrives (onPicture); until
// then the game's sprite is null and the view shows its placeholder.
//
// Everything from the document is checked before a game is kept: its link must be one the link
// opener would open, its picture an http(s) address, its title valid UTF-8 of at most
// MaxTitleChars characters without control characters; at most
// MaxGames games are taken. What fails is left out with a log line.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "shell/ToluIconMoreGames.h"
#include "shell/ToluServerModel.h"

namespace tolu {

class ToluServerSystem;

class ToluPromoFeed {
 public:
  using Game = ToluIconMoreGames::AppModel;
  // Which of a fetched game's two pictures a view shows: the square icon or the wide thumb.
  enum class Picture { Icon, Thumb };

  static constexpr std::size_t MaxGames = 8;
  static constexpr std::size_t MaxTitleChars = 28;

  // The characters of UTF-8 text; none when it is no valid UTF-8 or holds a control character.
  static std::optional<std::size_t> TitleLength(std::string_view text);

  ToluPromoFeed() = default;
  ToluPromoFeed(const ToluPromoFeed&) = delete;
  ToluPromoFeed& operator=(const ToluPromoFeed&) = delete;

  // The platform's list name in the document: "ios", "web" or "google" (every other platform).
  static std::string PlatformId();
  // The checked games of doc's list for platformId, their pictures' URLs in pictureUrl, sprites null.
  static std::vector<Game> GamesOf(const ToluServerModel& doc, const std::string& platformId, Picture picture);

  // Shows builtIn until server (may be null: built-in games only) has a document with games for this
  // platform; from then on its games. onGames runs when the list changes after Bind (not during it);
  // onPicture(index) when the picture of Games()[index] has arrived. Callbacks may be empty; they
  // stop when the feed is destroyed or bound again.
  void Bind(ToluServerSystem* server, std::vector<Game> builtIn, Picture picture, std::function<void()> onGames,
            std::function<void(std::size_t index)> onPicture);

  const std::vector<Game>& Games() const { return _games; }
  // Whether Games() come from a fetched document.
  bool IsFetched() const { return _fetched; }

 private:
  // Takes doc's games when it lists any; true when it did.
  bool Take(const ToluServerModel& doc);
  void PictureArrived(const std::string& url);

  ToluServerSystem* _server = nullptr;
  Picture _picture = Picture::Icon;
  std::vector<Game> _games;
  bool _fetched = false;
  std::function<void()> _onGames;
  std::function<void(std::size_t)> _onPicture;
  platform::ScopedConnection _modelConnection;
  platform::ScopedConnection _pictureConnection;
};

}  // namespace tolu
