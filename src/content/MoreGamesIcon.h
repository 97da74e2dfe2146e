#pragma once
// The menu's more-games icon, built under a UI object of a canvas laid out on the 1920x1080
// reference: a framed picture of one of the studio's other games with its name below and an "AD"
// badge on its corner, swinging in from beyond the screen's left edge to a place near the chosen
// corner. The promoted games and their links come from the links document (config/links, "apps");
// their names are locale keys. The caller (the menu) calls Init(starter) and then Show(true, {}).

#include <string>
#include <vector>

#include "shell/ToluIconMoreGames.h"

namespace nuvo {
class NLocale;
}
namespace platform {
class SceneObject;
}

namespace content {

enum class MoreGamesCorner { BottomLeft, TopLeft };

// The promoted games of the links document, sprites loaded and names looked up in locale (none: the
// engine's locale system, when there is one). A link the link opener would refuse is left out with
// a log line; a game without picture or any link is left out too.
std::vector<tolu::ToluIconMoreGames::AppModel> LoadMoreGamesApps(const nuvo::NLocale* locale = nullptr);

// Builds the icon under canvasParent (whose rectangle covers the screen) at corner, with the games
// of LoadMoreGamesApps(locale), and returns it, not yet initialised.
tolu::ToluIconMoreGames& BuildIconMoreGames(platform::SceneObject& canvasParent,
                                            MoreGamesCorner corner = MoreGamesCorner::BottomLeft,
                                            const nuvo::NLocale* locale = nullptr);

}  // namespace content
