#pragma once
// Asynchronous HTTP GET for what the game fetches from the network (the promotion document and its
// images): on libcurl's multi interface on the desktop, on the browser's fetch in the web build.
// Everything happens on the main thread: Get queues a request, Poll advances every transfer without
// waiting and runs the completion callbacks of those that ended. A frame calls Poll once, so the
// network can never hold a frame up.
//
// The settings are the safe forms for content from outside: TLS verification on, only http and
// https (also across redirects), a redirect limit, connect and total timeouts, and a byte limit
// counted while the body arrives, so a server can neither point us at a local file nor fill memory.
// In the browser the browser itself checks certificates and follows at most its own number of
// redirects (only to http and https); maxRedirects 0 still refuses every redirect.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct HttpOptions {
  /// Peer certificate and host name are checked for https. Only a test against a local server with a
  /// self-made certificate may turn this off.
  bool verifyTls = true;
  /// Redirects followed before the request fails; 0 refuses every redirect.
  long maxRedirects = 5;
  /// Milliseconds allowed to establish the connection (TCP and TLS).
  long connectTimeoutMs = 10'000;
  /// Milliseconds allowed for the whole request, redirects included.
  long totalTimeoutMs = 30'000;
  /// Largest body accepted, in bytes after content decoding; a larger one is aborted while it arrives.
  std::size_t maxBodyBytes = 8u * 1024u * 1024u;
  /// Bytes of one request's body taken from the network in one Poll; the rest waits for the next
  /// Poll, so a large body arriving at once never holds up the frame that polls (desktop transport).
  std::size_t maxBytesPerPoll = 1024u * 1024u;
  /// Sent as the User-Agent header; empty sends none.
  std::string userAgent = "LittleKitchen";
};

// Why a request ended without a complete answer. An answer with any status code (404 included) is
// not an error of the transport: the status tells the caller what the server said.
enum class HttpError {
  None,
  InvalidUrl,        // not an absolute http(s) URL
  RefusedProtocol,   // a redirect (or the URL) to anything but http or https
  ConnectFailed,     // refused, unreachable, or the host name did not resolve
  TimedOut,          // the connect or the total limit ran out
  TooManyRedirects,  // more redirects than maxRedirects
  TooLarge,          // the body passed maxBodyBytes
  Tls,               // certificate or handshake failure
  Transport,         // any other failure while sending or receiving
};

struct HttpResponse {
  /// The HTTP status of the last answer (after redirects); 0 when no answer arrived.
  long status = 0;
  /// The body as received; kept for every status, emptied when the transport failed.
  std::vector<std::uint8_t> body;
  HttpError error = HttpError::None;
  /// One line for the log naming what failed and which limit hit; empty on success.
  std::string errorText;
  /// The address of the last answer, after redirects.
  std::string finalUrl;

  /// The transport delivered a complete answer (whatever its status).
  bool Answered() const { return error == HttpError::None; }
  /// A complete answer with status 200, the only one the downloads accept.
  bool Ok() const { return Answered() && status == 200; }
};

class HttpClient {
 public:
  using RequestId = std::uint64_t;
  // The response is the completion's own: it may take the body out (a large picture is not copied).
  using Completion = std::function<void(HttpResponse&)>;

  explicit HttpClient(HttpOptions options = {});
  /// Drops every pending request without calling its completion.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// Starts a GET. The completion runs later from Poll on the calling thread, exactly once, even when
  /// the request fails at once (a bad URL); never from inside Get. Returns an id for Cancel (never 0).
  RequestId Get(const std::string& url, Completion onDone);
  /// Stops a request; its completion is not called. An unknown or finished id does nothing.
  void Cancel(RequestId id);
  /// Advances every transfer without blocking and runs the completions of those that ended, in the
  /// order they ended. A completion may start or cancel requests; the client must outlive the call.
  void Poll();
  /// Requests started and not yet completed or cancelled.
  std::size_t Pending() const;

  const HttpOptions& Options() const { return _options; }

 private:
  // One running request of the transport (curl's easy handle, or the browser's fetch).
  struct Transfer;
  struct Finished {
    RequestId id = 0;
    Completion onDone;
    HttpResponse response;
  };

  // The transport, one per build (HttpClientCurl.cpp, HttpClientFetch.cpp). Open at construction,
  // closed at destruction once every running transfer was dropped.
  void OpenTransport();
  void CloseTransport();
  // Starts the transfer of an http or https url; false with *why set when it cannot run (onDone is
  // then left to the caller).
  bool StartTransfer(RequestId id, const std::string& url, Completion& onDone, std::string* why);
  // Stops a running transfer and frees what the transport holds for it; the caller forgets it.
  void DropTransfer(Transfer& transfer);
  // Advances the running transfers and moves those that ended onto _finished, in the order they ended.
  void PollTransfers();

  HttpOptions _options;
  [[maybe_unused]] void* _transport = nullptr;  // the transport's own state, kept out of the header so users need no curl include
  RequestId _nextId = 1;
  std::map<RequestId, std::unique_ptr<Transfer>> _transfers;
  std::deque<Finished> _finished;    // ended, to be delivered by the next Poll
  std::deque<Finished> _delivering;  // being delivered by the running Poll
};

/// A short name for the error kind, for logs and tests ("timed out", "too large").
const char* HttpErrorName(HttpError error);

}  // namespace platform
