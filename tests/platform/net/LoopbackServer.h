#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the HTTP client's tests: it listens on a free port, serves
// each connection on its own thread and closes it after one answer. Routes are fixed by path:
//   /ok          200 "hello"
//   /missing     404 "not here"
//   /slow        200 announcing 100 bytes, then one byte a second
//   /big         200 with 1 MB, no length announced (the byte limit must count while receiving)
//   /big-length  200 with 1 MB and its Content-Length
//   /to-file     302 to file:///etc/passwd
//   /loop        302 to /loop
//   /hop         302 to /ok
//   /huge        200 with 100 MB, no length announced, sent until the client hangs up
// A test may add its own routes with Route (they win over the fixed ones). Anything else is 404
// "no route". RefusingPort, at the end, is a loopback port where every connection is refused.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace lktest {

class LoopbackServer {
 public:
  LoopbackServer() {
    _listen = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(_listen, 16);
    socklen_t length = sizeof address;
    ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _acceptor = std::thread([this] { AcceptLoop(); });
  }
  ~LoopbackServer() {
    _stop = true;
    _acceptor.join();
    std::lock_guard lock(_mutex);
    for (auto& worker : _workers) worker.join();
    ::close(_listen);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
  }
  int Requests() const { return _requests; }

  // One answer of a route added by a test: a status, a body, and further header lines
  // ("Location: /x\r\n").
  struct Reply {
    int status = 200;
    std::string body;
    std::string headers;
  };
  // Serves path with replies in order, one per request; the last one repeats.
  void Route(const std::string& path, std::vector<Reply> replies) {
    std::lock_guard lock(_routesMutex);
    _routes[path] = {std::move(replies), 0};
  }
  // Requests made to a route added with Route.
  int Hits(const std::string& path) const {
    std::lock_guard lock(_routesMutex);
    const auto it = _routes.find(path);
    return it == _routes.end() ? 0 : it->second.hits;
  }

 private:
  void AcceptLoop() {
    while (!_stop) {
      pollfd fd{_listen, POLLIN, 0};
      if (::poll(&fd, 1, 20) <= 0) continue;
      const int client = ::accept(_listen, nullptr, nullptr);
      if (client < 0) continue;
      std::lock_guard lock(_mutex);
      _workers.emplace_back([this, client] { Serve(client); });
    }
  }

  bool Send(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
      const auto n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  static std::string Head(int status, const std::string& extra) {
    const char* reason = status == 200 ? "OK" : status == 302 ? "Found" : status == 404 ? "Not Found" : "Other";
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nConnection: close\r\n" + extra +
           "\r\n";
  }
  static std::string Answer(int status, const std::string& body) {
    return Head(status, "Content-Length: " + std::to_string(body.size()) + "\r\n") + body;
  }

  void Serve(int fd) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
      pollfd p{fd, POLLIN, 0};
      if (_stop || ::poll(&p, 1, 20) < 0) break;
      if (!(p.revents & POLLIN)) continue;
      const auto n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    ++_requests;
    const auto start = request.find(' ');
    const auto end = request.find(' ', start + 1);
    const std::string path =
        start == std::string::npos ? "" : request.substr(start + 1, end - start - 1);

    Reply custom;
    bool routed = false;
    {
      std::lock_guard lock(_routesMutex);
      if (auto it = _routes.find(path); it != _routes.end() && !it->second.replies.empty()) {
        RouteState& route = it->second;
        const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(route.hits), route.replies.size() - 1);
        custom = route.replies[index];
        ++route.hits;
        routed = true;
      }
    }

    if (routed) {
      Send(fd, Head(custom.status, custom.headers + "Content-Length: " + std::to_string(custom.body.size()) +
                                       "\r\n") +
                   custom.body);
    } else if (path == "/ok") {
      Send(fd, Answer(200, "hello"));
    } else if (path == "/missing") {
      Send(fd, Answer(404, "not here"));
    } else if (path == "/slow") {
      if (Send(fd, Head(200, "Content-Length: 100\r\n"))) {
        for (int i = 0; i < 100 && !_stop; ++i) {
          if (!Send(fd, "x")) break;
          for (int wait = 0; wait < 50 && !_stop; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }
      }
    } else if (path == "/big" || path == "/big-length") {
      const std::string chunk(64 * 1024, 'b');
      const std::string extra =
          path == "/big-length" ? "Content-Length: " + std::to_string(16 * chunk.size()) + "\r\n" : "";
      if (Send(fd, Head(200, extra))) {
        for (int i = 0; i < 16 && !_stop; ++i) {
          if (!Send(fd, chunk)) break;
        }
      }
    } else if (path == "/huge") {
      const std::string chunk(64 * 1024, 'h');
      if (Send(fd, Head(200, ""))) {
        for (int i = 0; i < 1600 && !_stop; ++i) {  // 100 MB
          if (!Send(fd, chunk)) break;
        }
      }
    } else if (path == "/to-file") {
      Send(fd, Head(302, "Location: file:///etc/passwd\r\nContent-Length: 0\r\n"));
    } else if (path == "/loop") {
      Send(fd, Head(302, "Location: /loop\r\nContent-Length: 0\r\n"));
    } else if (path == "/hop") {
      Send(fd, Head(302, "Location: /ok\r\nContent-Length: 0\r\n"));
    } else {
      Send(fd, Answer(404, "no route"));
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
  }

  int _listen = -1;
  std::uint16_t _port = 0;
  std::atomic<bool> _stop{false};
  std::atomic<int> _requests{0};
  std::thread _acceptor;
  std::mutex _mutex;
  std::vector<std::thread> _workers;
  struct RouteState {
    std::vector<Reply> replies;
    int hits = 0;
  };
  mutable std::mutex _routesMutex;
  std::map<std::string, RouteState> _routes;
};

// A loopback port that refuses connections: bound, so nothing else takes it, but not listening.
class RefusingPort {
 public:
  RefusingPort() {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
  }
  ~RefusingPort() { ::close(_fd); }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(_port); }
  std::string Url() const { return Base() + "/ok"; }

 private:
  int _fd = -1;
  int _port = 0;
};

}  // namespace lktest
