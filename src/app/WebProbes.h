#pragma once
// The readouts the browser tests ask the page for (Module.lkProbe, see WebBackend::SetProbe): what the
// canvas's pixels cannot tell them about the scene that shows.
//   "menu":  {"playTakesTaps": bool} while the menu shows: its play button has arrived and takes taps.
//   "round": {"started": bool, "clock": s, "patience": 0..1 or null, "paused": bool} while the kitchen
//            shows: the round's clock has begun; whole seconds left on it; the waiting customer's
//            patience (null between customers); the pause panel is open.
//   "moreGames": {"shown": bool, "fetched": bool, "picture": bool, "link": text, "at": [x, y]} while a
//            more-games icon is in the scene: it stands in place; its games come from a fetched
//            promotion document; the current game's picture (not the placeholder) shows; that game's
//            link; the icon's middle in screen pixels from the bottom-left.
//   "gate":  {"open": bool, "code": [d, d, d]}: the parental gate's card is up; the digits it asks for.
// Elsewhere each reads null.

namespace platform {
class App;
class WebBackend;
}  // namespace platform

namespace app {

// Adds the readouts to backend; they read application's active scene when asked.
void AddWebProbes(platform::WebBackend& backend, platform::App& application);

}  // namespace app
