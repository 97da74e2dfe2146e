#pragma once
// What a download hands back: the result or, on failure, the default value and why.

#include <cstdint>
#include <fmt/core.h>
#include <string>

#include "platform/net/HttpClient.h"

namespace tolu {

template <class T>
struct DownloadResponse {
  // The result; the default value when IsError.
  T Data{};
  // Why the download failed: the transport's error text, "HTTP status <code>" for an answer other
  // than 200, or why the body was refused; empty on success.
  std::string Error;
  // The HTTP status of the last answer; 0 when none arrived.
  std::int64_t ResponseCode = 0;
  // The download failed: no complete answer, a status other than 200, or a body that did not fit.
  bool IsError = false;
};

// The status and error of a finished request, without Data: IsError unless the answer was a
// complete 200.
template <class T>
DownloadResponse<T> ResponseOf(const platform::HttpResponse& http) {
  DownloadResponse<T> response;
  response.ResponseCode = http.status;
  if (!http.Answered()) {
    response.IsError = true;
    response.Error = http.errorText;
  } else if (http.status != 200) {
    response.IsError = true;
    response.Error = fmt::format("HTTP status {}", http.status);
  }
  return response;
}

}  // namespace tolu
