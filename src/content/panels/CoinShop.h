#pragma once
// The coin shop's view, built from code for the shop's system template: a full-screen canvas of its
// own (drawn by the active scene's main camera, over the scene's UI and under the ads and the
// loader's overlay) with a dark backdrop, the coin pile panel with the player's counter, the
// watch-an-ad panel (a TV with a clapper and "+25"), the close button and the alert line. The panels
// rise in one after another (delays kPanelDelays) and leave the same way.

#include "platform/scene/Template.h"

namespace tolu::kitchen::mirel {
class TKMStore;
}

namespace content {

// Among all canvases: over every scene's UI, under the house ads (1000) and the loader (10000).
inline constexpr int kCoinShopOrder = 500;

// Builds the view under the store's object and wires it into the store's fields.
void BuildCoinShopView(tolu::kitchen::mirel::TKMStore& store);

// The system template "TKMStore" with this view, for the engine's list of systems (after the game
// system, the audio manager and the ad system).
platform::TemplatePtr CoinShopTemplate();

}  // namespace content
