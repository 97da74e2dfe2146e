#include "platform/web/WebBackend.h"

#include <emscripten.h>

#include <cstdlib>

// The page's query as a malloc'd string for the caller to free.
EM_JS(char*, lk_web_page_query, (), {
  const q = (typeof location !== "undefined" && location.search) ? location.search : "";
  const n = lengthBytesUTF8(q) + 1;
  const p = _malloc(n);
  stringToUTF8(q, p, n);
  return p;
});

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

void WebBackend::PumpEvents(AppEventSink& sink) {
  const bool first = _sink == nullptr;
  _sink = &sink;
  if (first) Report();  // notices that came before the first frame
  SdlBackend::PumpEvents(sink);
}

void WebBackend::Present() {
  SdlBackend::Present();
  EM_ASM({
    if (!Module.lkFrames) Module.lkFirstFrameAt = performance.now();
    Module.lkFrames = (Module.lkFrames || 0) + 1;
  });
}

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

// The page's notices (web/boot.js). Each returns at once; the game's answer (its pause, its saves)
// runs inside the call, so the page can copy the saves to the browser's storage right after.
extern "C" {

EMSCRIPTEN_KEEPALIVE void lk_web_page_hidden(int hidden) {
  if (platform::WebBackend* backend = platform::WebBackend::Current()) backend->SetPageHidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void lk_web_portrait(int portrait) {
  if (platform::WebBackend* backend = platform::WebBackend::Current()) backend->SetPortrait(portrait != 0);
}

}  // extern "C"
