#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/net/LoopbackServer.h"

namespace {

using platform::HttpClient;
using platform::HttpError;
using platform::HttpOptions;
using platform::HttpResponse;
using Clock = std::chrono::steady_clock;

// Tight limits so every failure shows within about a second.
HttpOptions TestOptions() {
  // The case table quotes these limits in its expected error texts (1000 ms, 64 * 1024 = 65536
  // bytes, 3 redirects), so change both together.
  HttpOptions options;
  options.connectTimeoutMs = 1000;
  options.totalTimeoutMs = 1000;
  options.maxBodyBytes = 64 * 1024;
  options.maxRedirects = 3;
  return options;
}

struct Outcome {
  int calls = 0;
  HttpResponse response;
};

// Polls like a frame loop (a short sleep between calls) until the completion ran or 4 s passed. How
// long one Poll may take is a figure for bench_download (the longest frame during a fetch), not a
// pass/fail check here, where a loaded machine would make it fail at random.
void PollUntil(HttpClient& client, const bool& done) {
  const auto deadline = Clock::now() + std::chrono::seconds(4);
  while (!done && Clock::now() < deadline) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

Outcome Fetch(HttpClient& client, const std::string& url) {
  Outcome out;
  bool done = false;
  client.Get(url, [&](const HttpResponse& response) {
    ++out.calls;
    out.response = response;
    done = true;
  });
  PollUntil(client, done);
  return out;
}

struct Case {
  const char* name;
  const char* url;  // a path on the loopback server, or a whole URL when it has "://" or no "/"
  HttpError error;
  long status;             // -1: not checked
  const char* body;        // expected body exactly when error is None
  const char* errorWords;  // words the error text must hold
};

class HttpClientCases : public ::testing::TestWithParam<Case> {};

TEST_P(HttpClientCases, EndsAsExpected) {
  const Case& c = GetParam();
  lktest::LoopbackServer server;
  lktest::RefusingPort refusing;
  const std::string spec = c.url;
  const std::string url = spec == "refused"   ? refusing.Url()
                          : spec[0] == '/'    ? server.Url(spec)
                                              : spec;
  HttpClient client(TestOptions());
  const Outcome out = Fetch(client, url);

  ASSERT_EQ(out.calls, 1);
  const HttpResponse& r = out.response;
  EXPECT_EQ(r.error, c.error) << platform::HttpErrorName(r.error) << ": " << r.errorText;
  if (c.status >= 0) {
    EXPECT_EQ(r.status, c.status);
  }
  if (c.error == HttpError::None) {
    EXPECT_EQ(std::string(r.body.begin(), r.body.end()), c.body);
    EXPECT_TRUE(r.errorText.empty()) << r.errorText;
  } else {
    EXPECT_TRUE(r.body.empty()) << "a failed transfer keeps no partial body";
    EXPECT_NE(r.errorText.find(c.errorWords), std::string::npos) << r.errorText;
  }
  EXPECT_EQ(client.Pending(), 0u);
}

// The case name becomes part of the test name, so it may hold only letters and digits.
// OneByteASecond expects status 200 along with TimedOut, because the status had arrived before the
// time ran out. The two size cases differ in when the limit is noticed: from the bytes received or
// from the declared length.
INSTANTIATE_TEST_SUITE_P(
    Loopback, HttpClientCases,
    ::testing::Values(
        Case{"Ok", "/ok", HttpError::None, 200, "hello", ""},
        Case{"NotFoundKeepsBody", "/missing", HttpError::None, 404, "not here", ""},
        Case{"RedirectFollowed", "/hop", HttpError::None, 200, "hello", ""},
        Case{"NoAnswer", "refused", HttpError::ConnectFailed, 0, "", "could not connect"},
        Case{"OneByteASecond", "/slow", HttpError::TimedOut, 200, "", "total limit of 1000 ms"},
        Case{"BodyOverLimitWhileReceiving", "/big", HttpError::TooLarge, -1, "", "byte limit of 65536"},
        Case{"DeclaredLengthOverLimit", "/big-length", HttpError::TooLarge, -1, "", "byte limit"},
        Case{"RedirectToFile", "/to-file", HttpError::RefusedProtocol, -1, "", "only http and https"},
        Case{"RedirectLoop", "/loop", HttpError::TooManyRedirects, -1, "", "redirect limit of 3"},
        Case{"FtpUrl", "ftp://127.0.0.1/x", HttpError::RefusedProtocol, 0, "", "only http and https"},
        Case{"NotAUrl", "../../x.png", HttpError::InvalidUrl, 0, "", "invalid url"}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(HttpClient, RedirectLoopStopsAtTheLimit) {
  lktest::LoopbackServer server;
  HttpClient client(TestOptions());
  Fetch(client, server.Url("/loop"));
  EXPECT_EQ(server.Requests(), 4) << "the first request and three redirects, then stop";
}

TEST(HttpClient, ABodyLargerThanOnePollsShareArrivesWholeOverSeveralPolls) {
  lktest::LoopbackServer server;
  std::string body(600 * 1024, '\0');
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + (i * 7919) % 26);
  server.Route("/large", {{200, body, ""}});
  HttpOptions options = TestOptions();
  options.maxBodyBytes = 1024 * 1024;
  options.maxBytesPerPoll = 64 * 1024;
  HttpClient client(options);
  bool done = false;
  HttpResponse got;
  int polls = 0;
  client.Get(server.Url("/large"), [&](const HttpResponse& r) {
    got = r;
    done = true;
  });
  const auto deadline = Clock::now() + std::chrono::seconds(4);
  while (!done && Clock::now() < deadline) {
    client.Poll();
    ++polls;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(done);
  EXPECT_EQ(got.error, HttpError::None) << got.errorText;
  EXPECT_TRUE(std::string(got.body.begin(), got.body.end()) == body) << "every byte, in order";
  EXPECT_GE(polls, 10) << "600 KB at 64 KB a poll";
}

TEST(HttpClient, CompletionRunsOnceFromPollNeverFromGet) {
  HttpClient client(TestOptions());
  int calls = 0;
  // This URL fails without any network, yet the failure must wait for Poll like any other result
  // and counts as pending until then. The second Poll shows that it is not delivered again.
  client.Get("nonsense", [&](const HttpResponse& r) {
    ++calls;
    EXPECT_EQ(r.error, HttpError::InvalidUrl);
  });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(client.Pending(), 1u);
  client.Poll();
  client.Poll();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client.Pending(), 0u);
}

TEST(HttpClient, RequestsRunSideBySideAndCancelSilences) {
  lktest::LoopbackServer server;
  HttpClient client(TestOptions());
  int slowCalls = 0;
  int failedCalls = 0;
  const auto slow = client.Get(server.Url("/slow"), [&](const HttpResponse&) { ++slowCalls; });
  const auto failed = client.Get("nonsense", [&](const HttpResponse&) { ++failedCalls; });
  client.Cancel(failed);  // cancelled before its Poll: never delivered

  // A quick request completes while the slow one is still receiving.
  Outcome quick = Fetch(client, server.Url("/ok"));
  EXPECT_EQ(quick.calls, 1);
  EXPECT_EQ(quick.response.status, 200);
  EXPECT_EQ(client.Pending(), 1u);

  client.Cancel(slow);
  client.Cancel(slow);  // a second cancel does nothing
  EXPECT_EQ(client.Pending(), 0u);
  // A completion still queued after Cancel would come out during these polls.
  for (int i = 0; i < 5; ++i) client.Poll();
  EXPECT_EQ(slowCalls, 0);
  EXPECT_EQ(failedCalls, 0);
}

TEST(HttpClient, CompletionMayStartAndCancelRequests) {
  lktest::LoopbackServer server;
  HttpClient client(TestOptions());
  Outcome second;
  bool secondDone = false;
  int thirdCalls = 0;
  bool firstDone = false;
  client.Get(server.Url("/ok"), [&](const HttpResponse&) {
    firstDone = true;
    client.Get(server.Url("/missing"), [&](const HttpResponse& r) {
      second.response = r;
      secondDone = true;
    });
    const auto third = client.Get("nonsense", [&](const HttpResponse&) { ++thirdCalls; });
    client.Cancel(third);
  });
  PollUntil(client, firstDone);
  PollUntil(client, secondDone);
  EXPECT_TRUE(secondDone);
  EXPECT_EQ(second.response.status, 404);
  EXPECT_EQ(thirdCalls, 0);
}

TEST(HttpClient, DestroyedWithPendingRequestsCallsNothing) {
  lktest::LoopbackServer server;
  // Lives outside the block because the completions refer to it and it is read after the client is
  // gone.
  int calls = 0;
  {
    HttpClient client(TestOptions());
    client.Get(server.Url("/slow"), [&](const HttpResponse&) { ++calls; });
    client.Get("nonsense", [&](const HttpResponse&) { ++calls; });
    // About 40 ms of polling delivers the bad URL but stays well below the 1000 ms limit, so the
    // slow request is still open when the client is destroyed.
    for (int i = 0; i < 20; ++i) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(calls, 1) << "only the bad URL has completed";
  }
  EXPECT_EQ(calls, 1);
}

}  // namespace
