// The web build's transport of HttpClient: the browser's fetch. The page runs the requests; a frame's
// Poll asks it which have ended and takes their answers, so no JavaScript ever calls back into a
// client that may be gone. The limits are those of the desktop: only http and https (the final
// address is checked after the browser's redirects, and maxRedirects 0 refuses any redirect), a
// connect limit (until the answer's headers), a total limit, and the byte limit, checked against
// the declared length first and counted while the body arrives.

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <utility>

#include "platform/net/HttpClient.h"

// clang-format off
EM_JS(int, lk_fetch_start, (const char* url, int maxRedirects, int connectMs, int totalMs, double maxBytes), {
  const all = Module.lkFetches || (Module.lkFetches = {next: 1, ended: 0, byId: new Map()});
  const id = all.next++;
  const ctrl = new AbortController();
  const job = {done: false, status: 0, kind: 0, text: "", finalUrl: UTF8ToString(url), body: null, ctrl: ctrl};
  all.byId.set(id, job);
  // kind: 0 none, 2 refused protocol, 3 could not connect, 4 timed out, 6 too large, 8 transport
  const end = (kind, text) => {
    if (job.done) return;
    job.done = true; job.kind = kind; job.text = text; job.order = ++all.ended;
    clearTimeout(job.connectTimer); clearTimeout(job.totalTimer);
    if (kind !== 0) { job.body = null; ctrl.abort(); }
  };
  let answered = false;
  job.connectTimer = setTimeout(() => { if (!answered) end(4, "timed out: no connection within the connect limit of " + connectMs + " ms"); }, connectMs);
  job.totalTimer = setTimeout(() => end(4, "timed out: no complete answer within the total limit of " + totalMs + " ms"), totalMs);
  fetch(job.finalUrl, {redirect: maxRedirects > 0 ? "follow" : "error", credentials: "omit", signal: ctrl.signal})
    .then(async (res) => {
      answered = true;
      job.status = res.status;
      if (res.url) job.finalUrl = res.url;
      if (!/^https?:/i.test(job.finalUrl)) return end(2, "refused protocol: only http and https are allowed, also across redirects");
      const declared = Number(res.headers.get("Content-Length"));
      if (declared > maxBytes) return end(6, "too large: the body passed the byte limit of " + maxBytes + " bytes");
      const parts = [];
      let size = 0;
      if (res.body) {
        const reader = res.body.getReader();
        for (;;) {
          const {done, value} = await reader.read();
          if (job.done) return;
          if (done) break;
          size += value.length;
          if (size > maxBytes) { reader.cancel(); return end(6, "too large: the body passed the byte limit of " + maxBytes + " bytes"); }
          parts.push(value);
        }
      }
      const body = new Uint8Array(size);
      let at = 0;
      for (const p of parts) { body.set(p, at); at += p.length; }
      job.body = body;
      end(0, "");
    })
    .catch((e) => end(3, "could not connect: " + (e && e.message ? e.message : String(e))));
  return id;
});

// 0 while the request runs; once it ended, its place in the order requests ended (from 1).
EM_JS(int, lk_fetch_ended, (int id), {
  const job = Module.lkFetches && Module.lkFetches.byId.get(id);
  return job && job.done ? job.order : 0;
});

// Takes an ended request's answer and forgets it. The strings and the body are malloc'd for the
// caller to free; the body is null when there is none.
EM_JS(void, lk_fetch_take, (int id, int* status, int* kind, char** finalUrl, char** text, unsigned char** body, int* bodySize), {
  const job = Module.lkFetches.byId.get(id);
  Module.lkFetches.byId.delete(id);
  const str = (s) => { const n = lengthBytesUTF8(s) + 1; const p = _malloc(n); stringToUTF8(s, p, n); return p; };
  HEAP32[status >> 2] = job.status;
  HEAP32[kind >> 2] = job.kind;
  HEAP32[finalUrl >> 2] = str(job.finalUrl);
  HEAP32[text >> 2] = str(job.text);
  let p = 0;
  const size = job.body ? job.body.length : 0;
  if (size > 0) { p = _malloc(size); HEAPU8.set(job.body, p); }
  HEAP32[body >> 2] = p;
  HEAP32[bodySize >> 2] = size;
});

EM_JS(void, lk_fetch_abort, (int id), {
  const job = Module.lkFetches && Module.lkFetches.byId.get(id);
  if (!job) return;
  Module.lkFetches.byId.delete(id);
  job.done = true;
  clearTimeout(job.connectTimer); clearTimeout(job.totalTimer);
  job.ctrl.abort();
});
// clang-format on

namespace platform {

struct HttpClient::Transfer {
  int fetchId = 0;
  Completion onDone;
};

void HttpClient::OpenTransport() {}

void HttpClient::CloseTransport() {}

bool HttpClient::StartTransfer(RequestId id, const std::string& url, Completion& onDone, std::string*) {
  auto transfer = std::make_unique<Transfer>();
  transfer->fetchId = lk_fetch_start(url.c_str(), static_cast<int>(_options.maxRedirects),
                                     static_cast<int>(std::max(1L, _options.connectTimeoutMs)),
                                     static_cast<int>(std::max(1L, _options.totalTimeoutMs)),
                                     static_cast<double>(_options.maxBodyBytes));
  transfer->onDone = std::move(onDone);
  _transfers.emplace(id, std::move(transfer));
  return true;
}

void HttpClient::DropTransfer(Transfer& transfer) { lk_fetch_abort(transfer.fetchId); }

void HttpClient::PollTransfers() {
  std::vector<std::pair<int, RequestId>> ended;  // (order ended, request)
  for (const auto& [id, transfer] : _transfers) {
    if (const int order = lk_fetch_ended(transfer->fetchId); order != 0) ended.emplace_back(order, id);
  }
  std::sort(ended.begin(), ended.end());
  for (const auto& [order, id] : ended) {
    auto it = _transfers.find(id);
    Transfer& transfer = *it->second;
    int status = 0;
    int kind = 0;
    char* finalUrl = nullptr;
    char* text = nullptr;
    unsigned char* body = nullptr;
    int bodySize = 0;
    lk_fetch_take(transfer.fetchId, &status, &kind, &finalUrl, &text, &body, &bodySize);
    HttpResponse response;
    response.status = status;
    response.error = static_cast<HttpError>(kind);
    response.finalUrl = finalUrl;
    response.errorText = text;
    if (response.error == HttpError::None && body != nullptr) response.body.assign(body, body + bodySize);
    std::free(finalUrl);
    std::free(text);
    std::free(body);
    _finished.push_back(Finished{id, std::move(transfer.onDone), std::move(response)});
    _transfers.erase(it);
  }
}

}  // namespace platform
