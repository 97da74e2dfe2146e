#include "platform/net/HttpClient.h"

#include <cctype>
#include <iterator>
#include <utility>

namespace platform {
namespace {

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

HttpClient::HttpClient(HttpOptions options) : _options(std::move(options)) { OpenTransport(); }

HttpClient::~HttpClient() {
  for (auto& [id, transfer] : _transfers) DropTransfer(*transfer);
  _transfers.clear();
  CloseTransport();
}

HttpClient::RequestId HttpClient::Get(const std::string& url, Completion onDone) {
  const RequestId id = _nextId++;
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
  std::string why;
  if (!StartTransfer(id, url, onDone, &why)) return failLater(HttpError::Transport, why);
  return id;
}

void HttpClient::Cancel(RequestId id) {
  if (auto it = _transfers.find(id); it != _transfers.end()) {
    DropTransfer(*it->second);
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

void HttpClient::Poll() {
  if (!_transfers.empty()) PollTransfers();
  // Only what had ended before the first completion runs: a completion that fails a new request at
  // once sees it delivered on the next Poll, so a retry loop cannot spin inside one frame.
  _delivering.insert(_delivering.end(), std::make_move_iterator(_finished.begin()),
                     std::make_move_iterator(_finished.end()));
  _finished.clear();
  while (!_delivering.empty()) {
    Finished finished = std::move(_delivering.front());
    _delivering.pop_front();
    if (finished.onDone) finished.onDone(finished.response);
  }
}

}  // namespace platform
