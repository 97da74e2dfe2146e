/*
 * Runs GET requests on one curl multi handle and hands their results to callbacks from Poll. A
 * started request lives in _transfers until curl reports its end; Finish then turns the curl code
 * into an HttpResponse and queues it in _finished. A request that fails inside Get goes straight
 * to that queue. Poll moves the queue to _delivering and calls the completions from there, so
 * Cancel and Pending have to look at all three containers.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <mutex>
#include <utility>

namespace platform {

// State of one running request. Curl keeps raw pointers to this object and to errorBuffer, so it
// must neither move nor be destroyed while easy is in use; that is why the map holds it by
// unique_ptr.
struct HttpClient::Transfer {
  RequestId id = 0;
  CURL* easy = nullptr;
  Completion onDone;
  std::vector<std::uint8_t> body;
  std::size_t maxBodyBytes = 0;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // Counts while receiving: returning short of the offered size makes curl abort the transfer.
  static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // body never grows past the limit, so the subtraction cannot wrap
    if (bytes > self->maxBodyBytes - self->body.size()) {
      // Curl reports the short return as a plain write error; this flag lets Finish tell the byte
      // limit from other failures. With a limit of 100 and 90 bytes held, a chunk of 11 ends up
      // here and a chunk of 10 is stored.
      self->tooLarge = true;
      return 0;
    }
    self->body.insert(self->body.end(), data, data + bytes);
    return bytes;
  }
};

namespace {

// Curl's global setup has to come before its other calls; the shared flag lets several clients be
// constructed with one setup between them.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The URL's scheme in lower case, or empty when the text has no "scheme://" start.
std::string SchemeOf(const std::string& url) {
  const auto end = url.find("://");
  if (end == std::string::npos || end == 0) return {};
  std::string scheme = url.substr(0, end);
  for (char& c : scheme) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return scheme;
}

// Prefers the text curl wrote for this very transfer, and falls back to the general text of the
// code when the buffer is empty.
std::string CurlText(int code, const char* buffer) {
  if (buffer != nullptr && buffer[0] != '\0') return buffer;
  return curl_easy_strerror(static_cast<CURLcode>(code));
}

// Sets every option of one request; false when this curl cannot apply one of the safety settings,
// in which case the request must not run at all.
bool Configure(CURL* easy, const std::string& url, const HttpOptions& options, void* transfer,
               char* errorBuffer, curl_write_callback onWrite) {
  bool ok = true;
  // One failed option turns the result false for good; the options after it are still applied, but
  // cannot turn it back.
  auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
  set(curl_easy_setopt(easy, CURLOPT_URL, url.c_str()));
  set(curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L));
  set(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
  set(curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer));
  set(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer));
  set(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onWrite));
  set(curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer));
  set(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L));
  set(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, std::max(0L, options.maxRedirects)));
  set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, options.verifyTls ? 1L : 0L));
  set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, options.verifyTls ? 2L : 0L));
  set(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, options.connectTimeoutMs)));
  set(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, options.totalTimeoutMs)));
  // A declared length over the limit stops the transfer before any of the body arrives; the write
  // callback catches bodies without one, or that lie about it.
  set(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                       static_cast<curl_off_t>(options.maxBodyBytes)));
  set(curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""));
  if (!options.userAgent.empty()) {
    set(curl_easy_setopt(easy, CURLOPT_USERAGENT, options.userAgent.c_str()));
  }
  return ok;
}

}  // namespace

const char* HttpErrorName(HttpError error) {
  switch (error) {
    case HttpError::None: return "none";
    case HttpError::InvalidUrl: return "invalid url";
    case HttpError::RefusedProtocol: return "refused protocol";
    case HttpError::ConnectFailed: return "could not connect";
    case HttpError::TimedOut: return "timed out";
    case HttpError::TooManyRedirects: return "too many redirects";
    case HttpError::TooLarge: return "too large";
    case HttpError::Tls: return "tls failure";
    case HttpError::Transport: return "transport failure";
  }
  // The switch has no default case, so a compiler that checks enum switches can point out an error
  // kind added without a name.
  return "unknown";
}

HttpClient::HttpClient(HttpOptions options) : _options(std::move(options)) {
  InitCurlOnce();
  // May be null on failure. Construction still succeeds, and Get then answers an http or https
  // request with a Transport error.
  _multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  auto* multi = static_cast<CURLM*>(_multi);
  // Each easy handle leaves the multi handle before it is cleaned up, and the multi handle goes
  // last, the order libcurl asks for.
  for (auto& [id, transfer] : _transfers) {
    if (multi != nullptr) curl_multi_remove_handle(multi, transfer->easy);
    curl_easy_cleanup(transfer->easy);
  }
  _transfers.clear();
  if (multi != nullptr) curl_multi_cleanup(multi);
}

HttpClient::RequestId HttpClient::Get(const std::string& url, Completion onDone) {
  // Taken before any check, so a request that fails at once also has an id that Cancel can use
  // until its completion runs.
  const RequestId id = _nextId++;
  // Queues a failure for a later Poll. It captures onDone by reference, so after onDone has moved
  // into a Transfer it must be moved back before this is called, or the completion would be lost.
  auto failLater = [&](HttpError error, std::string text) {
    Finished finished{id, std::move(onDone), {}};
    finished.response.error = error;
    finished.response.errorText = std::move(text);
    finished.response.finalUrl = url;
    _finished.push_back(std::move(finished));
    return id;
  };

  const std::string scheme = SchemeOf(url);
  if (scheme.empty()) return failLater(HttpError::InvalidUrl, "invalid url: " + url);
  if (scheme != "http" && scheme != "https") {
    return failLater(HttpError::RefusedProtocol,
                     "refused protocol \"" + scheme + "\": only http and https are allowed");
  }
  if (_multi == nullptr) return failLater(HttpError::Transport, "http client could not start");

  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->onDone = std::move(onDone);
  transfer->maxBodyBytes = _options.maxBodyBytes;
  transfer->easy = curl_easy_init();
  if (transfer->easy == nullptr) {
    onDone = std::move(transfer->onDone);
    return failLater(HttpError::Transport, "could not create a request");
  }
  // The short circuit keeps a handle with a missing option from ever joining the multi handle, so
  // it cannot run.
  if (!Configure(transfer->easy, url, _options, transfer.get(), transfer->errorBuffer,
                 &Transfer::OnWrite) ||
      curl_multi_add_handle(static_cast<CURLM*>(_multi), transfer->easy) != CURLM_OK) {
    // The handle is not part of the multi handle here, so cleanup alone is enough. The Transfer
    // goes with its unique_ptr on return, after the handle that points to it.
    curl_easy_cleanup(transfer->easy);
    onDone = std::move(transfer->onDone);
    return failLater(HttpError::Transport,
                     "refused: this libcurl cannot apply the http client's safety settings");
  }
  // Moves the pointer and not the Transfer, so the addresses given to curl in Configure stay
  // valid.
  _transfers.emplace(id, std::move(transfer));
  return id;
}

// A running request must be detached from curl before its Transfer is erased. One that has ended
// is just a queue entry, and dropping it drops the callback. _delivering is searched too, so a
// completion can cancel another result of the same Poll.
void HttpClient::Cancel(RequestId id) {
  if (auto it = _transfers.find(id); it != _transfers.end()) {
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), it->second->easy);
    curl_easy_cleanup(it->second->easy);
    _transfers.erase(it);
    return;
  }
  auto same = [id](const Finished& finished) { return finished.id == id; };
  std::erase_if(_finished, same);
  std::erase_if(_delivering, same);
}

// A request whose completion is running has already left _delivering and is no longer counted.
std::size_t HttpClient::Pending() const {
  return _transfers.size() + _finished.size() + _delivering.size();
}

void HttpClient::Finish(Transfer& transfer, int curlCode) {
  HttpResponse response;
  CURL* easy = transfer.easy;
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  response.status = status;
  char* finalUrl = nullptr;
  // The string belongs to the easy handle, so it is copied before the cleanup below.
  if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &finalUrl) == CURLE_OK && finalUrl) {
    response.finalUrl = finalUrl;
  }

  const auto code = static_cast<CURLcode>(curlCode);
  const std::string detail = CurlText(curlCode, transfer.errorBuffer);
  // Tested before the codes, because an abort from OnWrite would otherwise fall through to the
  // Transport case at the end.
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = HttpError::TooLarge;
    response.errorText = "too large: the body passed the byte limit of " +
                         std::to_string(_options.maxBodyBytes) + " bytes";
  } else if (code == CURLE_OK) {
    // The body is handed over in this branch alone, so a failed transfer leaves it empty even when
    // part of it had arrived.
    response.body = std::move(transfer.body);
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
    response.error = HttpError::RefusedProtocol;
    response.errorText = "refused protocol: only http and https are allowed, also across redirects (" +
                         detail + ")";
  } else if (code == CURLE_TOO_MANY_REDIRECTS) {
    response.error = HttpError::TooManyRedirects;
    response.errorText = "too many redirects: more than the redirect limit of " +
                         std::to_string(_options.maxRedirects);
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    curl_off_t connectUs = 0;
    curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connectUs);
    response.error = HttpError::TimedOut;
    // Both limits give the same curl code. A connect time of 0 means no connection was made, and
    // then the shorter limit is the one that ran out: 10000 against 30000 names the connect limit,
    // 30000 against 10000 the total one.
    if (connectUs == 0 && _options.connectTimeoutMs < _options.totalTimeoutMs) {
      response.errorText = "timed out: no connection within the connect limit of " +
                           std::to_string(_options.connectTimeoutMs) + " ms";
    } else {
      response.errorText = "timed out: no complete answer within the total limit of " +
                           std::to_string(_options.totalTimeoutMs) + " ms";
    }
  } else if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
             code == CURLE_COULDNT_RESOLVE_PROXY) {
    response.error = HttpError::ConnectFailed;
    response.errorText = "could not connect: " + detail;
  } else if (code == CURLE_URL_MALFORMAT) {
    response.error = HttpError::InvalidUrl;
    response.errorText = "invalid url: " + detail;
  } else if (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CONNECT_ERROR ||
             code == CURLE_SSL_CACERT_BADFILE || code == CURLE_SSL_CERTPROBLEM ||
             code == CURLE_SSL_ISSUER_ERROR) {
    response.error = HttpError::Tls;
    response.errorText = "tls failure: " + detail;
  } else {
    response.error = HttpError::Transport;
    response.errorText = "transfer failed: " + detail;
  }

  // Everything read from the handle has been copied into response by now; from here on easy is
  // gone.
  curl_multi_remove_handle(static_cast<CURLM*>(_multi), easy);
  curl_easy_cleanup(easy);
  _finished.push_back(Finished{transfer.id, std::move(transfer.onDone), std::move(response)});
  _transfers.erase(transfer.id);  // destroys transfer; nothing touches it after this
}

void HttpClient::Poll() {
  if (_multi != nullptr && !_transfers.empty()) {
    auto* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      // Handle and result are copied out first, as the message does not survive the
      // curl_multi_remove_handle call in Finish.
      CURL* easy = message->easy_handle;
      const int result = message->data.result;
      char* priv = nullptr;
      curl_easy_getinfo(easy, CURLINFO_PRIVATE, &priv);
      auto* transfer = static_cast<Transfer*>(static_cast<void*>(priv));
      if (transfer != nullptr && _transfers.contains(transfer->id)) Finish(*transfer, result);
    }
  }
  // Only what had ended before the first completion runs: a completion that fails a new request at
  // once sees it delivered on the next Poll, so a retry loop cannot spin inside one frame.
  _delivering.insert(_delivering.end(), std::make_move_iterator(_finished.begin()),
                     std::make_move_iterator(_finished.end()));
  // The moved-from entries are still in the queue; without this they would be delivered again.
  _finished.clear();
  while (!_delivering.empty()) {
    // Taken out before the call, since the completion may call Cancel, which erases from this
    // queue. The loop looks at the queue afresh each round, so a result cancelled by an earlier
    // completion is skipped.
    Finished finished = std::move(_delivering.front());
    _delivering.pop_front();
    if (finished.onDone) finished.onDone(finished.response);
  }
}

}  // namespace platform
