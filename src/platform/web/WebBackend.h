#pragma once
// The browser backend: the SDL backend on SDL's emscripten driver (the page's canvas, WebGL, Web
// Audio, touch and mouse), with what differs in a browser. One finger plays; the page's own notices
// reach the game at once, outside the frame loop, because a hidden tab runs no more frames: a hidden
// page (another tab, the home screen, a locked phone) reads as focus lost and pause, and a device
// held upright pauses the game while the page shows its "turn the tablet" picture.

#include <functional>
#include <map>
#include <string>

#include "platform/input/InputEvent.h"
#include "platform/sdl/SdlBackend.h"

namespace platform {

class WebBackend : public SdlBackend {
 public:
  WebBackend();
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  // Runs at the start of every frame of the loop, drawn or not, and counts it on the page
  // (Module.lkTicks): a scene standing still presents nothing, so tests that wait for time to pass
  // on one count ticks, not presented frames.
  void PumpEvents(AppEventSink& sink) override;
  // Presents, then counts the frame on the page, where tests and benchmarks read it: Module.lkFrames,
  // Module.lkFirstFrameAt (the page's clock, performance.now(), at the first frame) and
  // Module.lkSceneFrameAt[name] (the same at the first frame of each scene NoteScene named).
  void Present() override;
  // The scene that the next frames show (Module.lkScene).
  static void NoteScene(const std::string& name);
  std::string Name() const override { return "web"; }

  // The page was hidden (true) or shown again (false).
  void SetPageHidden(bool hidden);
  // The screen is taller than wide (true) or not.
  void SetPortrait(bool portrait);

  // Where the page puts the game's built assets (the preloaded data package).
  static constexpr const char* kAssetsFolder = "/assets";
  // The page's query, with its leading '?' ("" when there is none).
  static std::string PageQuery();

  // When the page asks for it (window.lkRelayTaps set), hands a tap of the bot to the page instead
  // of the input queue: Module.lkTaps gets {phase: "down" | "move" | "up", id, x, y} in CSS pixels
  // from the canvas's top-left, for the browser tests to perform as real touches. False when the
  // page did not ask (the tap then goes to the queue as usual).
  static bool RelayTaps(const InputEvent& event);

  // A readout of the game's state for the page's tests, asked for between frames (also while the game
  // is paused): Module.lkProbe(name) gives what read returns, a JSON text, parsed; null when it
  // returns "" (nothing to read now) or no readout has that name. A second one of a name replaces it.
  void SetProbe(const std::string& name, std::function<std::string()> read);
  // Hands every readout to the page (Module.lkProbes); the page's lkProbe calls this.
  void PublishProbes() const;

  // The open backend the page's notices go to; nullptr when there is none. This is the one static the
  // web platform needs: the page's script can reach C++ only through free functions.
  static WebBackend* Current();

 private:
  // Tells the app what the page's state now means, when it has a sink to tell.
  void Report();

  AppEventSink* _sink = nullptr;  // the app's, from the first PumpEvents on
  bool _hidden = false;
  bool _portrait = false;
  std::map<std::string, std::function<std::string()>> _probes;
};

}  // namespace platform
