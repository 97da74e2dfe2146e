#include "platform/web/WebBackend.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

// The page's query as a malloc'd string for the caller to free.
EM_JS(char*, lk_web_page_query, (), {
  const q = (typeof location !== "undefined" && location.search) ? location.search : "";
  const n = lengthBytesUTF8(q) + 1;
  const p = _malloc(n);
  stringToUTF8(q, p, n);
  return p;
});

// 1 when the page asks for the bot's taps (window.lkRelayTaps).
EM_JS(int, lk_web_relay_wanted, (), { return (typeof window !== "undefined" && window.lkRelayTaps) ? 1 : 0; });

// Queues one tap of the bot for the page; x and y in device pixels from the canvas's bottom-left.
EM_JS(void, lk_web_relay_tap, (int phase, int id, float x, float y), {
  const ratio = window.devicePixelRatio || 1;
  const height = Module.canvas.height;
  (Module.lkTaps || (Module.lkTaps = [])).push({
    phase: ["down", "move", "up"][phase], id: id, x: x / ratio, y: (height - y) / ratio,
  });
});

// Replaces the page's readouts with an empty set, then sets one; json "" reads as null.
EM_JS(void, lk_web_clear_probes, (), { Module.lkProbes = {}; });
EM_JS(void, lk_web_set_probe, (const char* name, const char* json), {
  const text = UTF8ToString(json);
  Module.lkProbes[UTF8ToString(name)] = text === "" ? null : JSON.parse(text);
});

EM_JS(void, lk_web_note_scene, (const char* name), { Module.lkScene = UTF8ToString(name); });

namespace platform {
namespace {

WebBackend*& CurrentBackend() {
  static WebBackend* current = nullptr;
  return current;
}

}  // namespace

WebBackend::WebBackend() {
  SetOneFinger(true);
  CurrentBackend() = this;
}

WebBackend::~WebBackend() {
  if (CurrentBackend() == this) CurrentBackend() = nullptr;
}

WebBackend* WebBackend::Current() { return CurrentBackend(); }

std::string WebBackend::PageQuery() {
  char* text = lk_web_page_query();
  std::string query = text != nullptr ? text : "";
  std::free(text);
  return query;
}

bool WebBackend::RelayTaps(const InputEvent& event) {
  if (lk_web_relay_wanted() == 0) return false;
  const int phase = event.phase == PointerPhase::Down ? 0 : (event.phase == PointerPhase::Move ? 1 : 2);
  lk_web_relay_tap(phase, event.pointerId, event.position.x, event.position.y);
  return true;
}

void WebBackend::PumpEvents(AppEventSink& sink) {
  const bool first = _sink == nullptr;
  _sink = &sink;
  if (first) Report();  // notices that came before the first frame
  EM_ASM({ Module.lkTicks = (Module.lkTicks || 0) + 1; });
  SdlBackend::PumpEvents(sink);
}

void WebBackend::Present() {
  SdlBackend::Present();
  EM_ASM({
    const now = performance.now();
    if (!Module.lkFrames) Module.lkFirstFrameAt = now;
    Module.lkFrames = (Module.lkFrames || 0) + 1;
    const at = Module.lkSceneFrameAt || (Module.lkSceneFrameAt = {});
    if (Module.lkScene && !(Module.lkScene in at)) at[Module.lkScene] = now;
  });
}

void WebBackend::SetProbe(const std::string& name, std::function<std::string()> read) {
  _probes[name] = std::move(read);
}

void WebBackend::PublishProbes() const {
  lk_web_clear_probes();
  for (const auto& [name, read] : _probes) lk_web_set_probe(name.c_str(), read().c_str());
}

void WebBackend::NoteScene(const std::string& name) { lk_web_note_scene(name.c_str()); }

void WebBackend::SetPageHidden(bool hidden) {
  if (_hidden == hidden) return;
  _hidden = hidden;
  Report();
}

void WebBackend::SetPortrait(bool portrait) {
  if (_portrait == portrait) return;
  _portrait = portrait;
  Report();
}

void WebBackend::Report() {
  if (_sink == nullptr) return;
  _sink->OnFocusChanged(!_hidden);
  _sink->OnPauseChanged(_hidden || _portrait);
}

}  // namespace platform

// The page's notices and requests (web/boot.js). Each returns at once; the game's answer (its pause, its saves)
// runs inside the call, so the page can copy the saves to the browser's storage right after.
extern "C" {

EMSCRIPTEN_KEEPALIVE void lk_web_page_hidden(int hidden) {
  if (platform::WebBackend* backend = platform::WebBackend::Current()) backend->SetPageHidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void lk_web_portrait(int portrait) {
  if (platform::WebBackend* backend = platform::WebBackend::Current()) backend->SetPortrait(portrait != 0);
}

EMSCRIPTEN_KEEPALIVE void lk_web_probe() {
  if (const platform::WebBackend* backend = platform::WebBackend::Current()) backend->PublishProbes();
}

}  // extern "C"
