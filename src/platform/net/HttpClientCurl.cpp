// The desktop transport of HttpClient: libcurl's multi interface.

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include "platform/net/HttpClient.h"

namespace platform {

struct HttpClient::Transfer {
  RequestId id = 0;
  CURL* easy = nullptr;
  Completion onDone;
  std::vector<std::uint8_t> body;
  std::size_t maxBodyBytes = 0;
  std::size_t maxBytesPerPoll = 0;
  std::size_t takenThisPoll = 0;  // body bytes taken since the Poll began
  bool paused = false;            // waits for the next Poll to take more
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // Counts while receiving: returning short of the offered size makes curl abort the transfer. Once
  // a Poll has taken maxBytesPerPoll, the transfer pauses (curl keeps the offered bytes and offers
  // them again when it goes on).
  static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // body never grows past the limit, so the subtraction cannot wrap
    if (bytes > self->maxBodyBytes - self->body.size()) {
      self->tooLarge = true;
      return 0;
    }
    if (self->maxBytesPerPoll > 0 && self->takenThisPoll >= self->maxBytesPerPoll) {
      self->paused = true;
      return CURL_WRITEFUNC_PAUSE;
    }
    if (self->body.empty()) {
      // The whole announced length at once (within the limit), so a large body is never copied
      // again as it grows.
      curl_off_t announced = -1;
      curl_easy_getinfo(self->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
      if (announced > 0)
        self->body.reserve(std::min(static_cast<std::size_t>(announced), self->maxBodyBytes));
    }
    self->body.insert(self->body.end(), data, data + bytes);
    self->takenThisPoll += bytes;
    return bytes;
  }
};

namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string CurlText(int code, const char* buffer) {
  if (buffer != nullptr && buffer[0] != '\0') return buffer;
  return curl_easy_strerror(static_cast<CURLcode>(code));
}

// Sets every option of one request; false when this curl cannot apply one of the safety settings,
// in which case the request must not run at all.
bool Configure(CURL* easy, const std::string& url, const HttpOptions& options, void* transfer,
               char* errorBuffer, curl_write_callback onWrite) {
  bool ok = true;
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

// The answer of a transfer that curl ended with code.
HttpResponse ResponseOf(CURL* easy, int curlCode, const char* errorBuffer, bool tooLarge,
                        std::vector<std::uint8_t>& body, const HttpOptions& options) {
  HttpResponse response;
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  response.status = status;
  char* finalUrl = nullptr;
  if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &finalUrl) == CURLE_OK && finalUrl) {
    response.finalUrl = finalUrl;
  }

  const auto code = static_cast<CURLcode>(curlCode);
  const std::string detail = CurlText(curlCode, errorBuffer);
  if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = HttpError::TooLarge;
    response.errorText = fmt::format("too large: the body passed the byte limit of {} bytes", options.maxBodyBytes);
  } else if (code == CURLE_OK) {
    response.body = std::move(body);
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
    response.error = HttpError::RefusedProtocol;
    response.errorText =
        fmt::format("refused protocol: only http and https are allowed, also across redirects ({})", detail);
  } else if (code == CURLE_TOO_MANY_REDIRECTS) {
    response.error = HttpError::TooManyRedirects;
    response.errorText = fmt::format("too many redirects: more than the redirect limit of {}", options.maxRedirects);
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    curl_off_t connectUs = 0;
    curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connectUs);
    response.error = HttpError::TimedOut;
    if (connectUs == 0 && options.connectTimeoutMs < options.totalTimeoutMs) {
      response.errorText =
          fmt::format("timed out: no connection within the connect limit of {} ms", options.connectTimeoutMs);
    } else {
      response.errorText =
          fmt::format("timed out: no complete answer within the total limit of {} ms", options.totalTimeoutMs);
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
  return response;
}

}  // namespace

void HttpClient::OpenTransport() {
  InitCurlOnce();
  _transport = curl_multi_init();
}

void HttpClient::CloseTransport() {
  if (_transport != nullptr) curl_multi_cleanup(static_cast<CURLM*>(_transport));
  _transport = nullptr;
}

bool HttpClient::StartTransfer(RequestId id, const std::string& url, Completion& onDone, std::string* why) {
  if (_transport == nullptr) {
    *why = "http client could not start";
    return false;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->maxBodyBytes = _options.maxBodyBytes;
  transfer->maxBytesPerPoll = _options.maxBytesPerPoll;
  transfer->easy = curl_easy_init();
  if (transfer->easy == nullptr) {
    *why = "could not create a request";
    return false;
  }
  if (!Configure(transfer->easy, url, _options, transfer.get(), transfer->errorBuffer, &Transfer::OnWrite) ||
      curl_multi_add_handle(static_cast<CURLM*>(_transport), transfer->easy) != CURLM_OK) {
    curl_easy_cleanup(transfer->easy);
    *why = "refused: this libcurl cannot apply the http client's safety settings";
    return false;
  }
  transfer->onDone = std::move(onDone);
  _transfers.emplace(id, std::move(transfer));
  return true;
}

void HttpClient::DropTransfer(Transfer& transfer) {
  if (_transport != nullptr) curl_multi_remove_handle(static_cast<CURLM*>(_transport), transfer.easy);
  curl_easy_cleanup(transfer.easy);
}

void HttpClient::PollTransfers() {
  auto* multi = static_cast<CURLM*>(_transport);
  if (multi == nullptr) return;
  // A new Poll: each transfer may take its share again; a paused one goes on (curl may hand it what
  // it kept at once, from inside curl_easy_pause).
  for (auto& [id, transfer] : _transfers) {
    transfer->takenThisPoll = 0;
    if (transfer->paused) {
      transfer->paused = false;
      curl_easy_pause(transfer->easy, CURLPAUSE_CONT);
    }
  }
  int running = 0;
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    const int result = message->data.result;
    char* priv = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &priv);
    auto* transfer = static_cast<Transfer*>(static_cast<void*>(priv));
    if (transfer == nullptr || !_transfers.contains(transfer->id)) continue;
    HttpResponse response =
        ResponseOf(easy, result, transfer->errorBuffer, transfer->tooLarge, transfer->body, _options);
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    _finished.push_back(Finished{transfer->id, std::move(transfer->onDone), std::move(response)});
    _transfers.erase(transfer->id);  // destroys transfer; nothing touches it after this
  }
}

}  // namespace platform
