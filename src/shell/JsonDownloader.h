#pragma once
// Downloads a JSON document and reads it into a record with the platform's object mapper. A download
// is a routine that waits over frames: Download sends the request and returns at once, and the
// owner's per-frame Update advances it without ever waiting on the network; the result is handed
// over from one of those Updates, on the calling thread.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/NObservable.h"
#include "platform/json/JsonRecord.h"
#include "platform/net/HttpClient.h"
#include "shell/DownloadResponse.h"

namespace tolu {

template <class T>
class JsonDownloader {
 public:
  using Result = std::function<void(const DownloadResponse<T>&)>;

  // True from Download until the last running download has handed over its result.
  nuvo::NObservable<bool> Downloading{false};

  explicit JsonDownloader(platform::HttpOptions options = {}) : _client(std::move(options)) {}
  // Drops running downloads without calling their results.
  ~JsonDownloader() = default;
  // The requests' completions point at this downloader, so it stays where it was made.
  JsonDownloader(const JsonDownloader&) = delete;
  JsonDownloader& operator=(const JsonDownloader&) = delete;

  // Sends a GET to url. result runs exactly once, from a later Update: with the record on a complete
  // 200 answer whose body fits T, else with IsError, the default T and the reason (a transport
  // failure, another status, or a body that is not JSON or not a T). The downloader must outlive
  // that call (it may start further downloads from inside it).
  void Download(const std::string& url, Result result) {
    if (!Downloading.Value) Downloading.Next(true);
    _client.Get(url, [this, result = std::move(result)](const platform::HttpResponse& http) {
      DownloadResponse<T> response = ResponseOf<T>(http);
      if (!response.IsError) {
        const std::string_view text(reinterpret_cast<const char*>(http.body.data()), http.body.size());
        platform::JsonResult<T> read = platform::FromJson<T>(text);
        if (read) {
          response.Data = std::move(read).Value();
        } else {
          response.IsError = true;
          response.Error = "the body is not a valid document: " + read.Error();
        }
      }
      if (result) result(response);
      if (_client.Pending() == 0 && Downloading.Value) Downloading.Next(false);
    });
  }

  // Advances the running downloads without waiting and hands over the results of those that ended.
  // Call once a frame.
  void Update() { _client.Poll(); }

  // Downloads started and not yet handed over.
  std::size_t Pending() const { return _client.Pending(); }

 private:
  platform::HttpClient _client;
};

}  // namespace tolu
