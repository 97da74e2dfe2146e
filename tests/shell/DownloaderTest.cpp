// The downloaders against a loopback server started by each test: every answer ends as a result
// handed over from a later Update, the frames keep coming while the network is slow, and nothing
// from the network decides where a file is written.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/net/LoopbackServer.h"
#include "platform/render/Texture.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "shell/ImageDownloader.h"
#include "shell/JsonDownloader.h"
#include "shell/NetTestSupport.h"
#include "shell/ToluServerModel.h"

namespace tolu {
namespace {

using Reply = lktest::LoopbackServer::Reply;

// Holds one full item, one without pictures and with a key the model does not know, a promo
// without items, and one ad. The mapping test relies on these gaps, so keep them when changing the
// text.
const char* const kDoc = R"({
  "promos": [
    {"id": "google", "items": [
      {"id": "soup", "title": "Soup Pot", "url": "https://example.org/soup",
       "icon": {"id": "soup_icon", "url": "http://127.0.0.1:8000/images/soup_icon.png"},
       "thumb": {"id": "soup_thumb", "url": "http://127.0.0.1:8000/images/soup_thumb.png"}},
      {"id": "cake", "title": "Cake Shop", "url": "https://example.org/cake", "newKey": 1}
    ]},
    {"id": "ios"}
  ],
  "ads": [{"id": "banner", "prio": 2, "isDisabled": true}]
})";

// A path on the server, "refused" for a port that refuses connections.
std::string UrlOf(const lktest::LoopbackServer& server, const lktest::RefusingPort& refusing, const std::string& what) {
  return what == "refused" ? refusing.Url() : server.Url(what);
}

// The code is the HTTP status received, even when the download fails afterwards: a 200 with an
// unusable body is still an error. It is 0 when no answer came at all.
struct JsonCase {
  const char* name;
  const char* path;
  bool isError;
  long code;
  const char* errorWords;
};

class JsonDownloaderCases : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonDownloaderCases, EndsOnceWithTheRightResponseAndNeverHoldsAFrame) {
  const JsonCase& c = GetParam();
  lktest::LoopbackServer server;
  lktest::RefusingPort refusing;
  server.Route("/promo.json", {Reply{200, kDoc, "Content-Type: application/json\r\n"}});
  server.Route("/bad.json", {Reply{200, R"({"promos": [)", ""}});
  server.Route("/wrong.json", {Reply{200, R"({"promos": 5})", ""}});
  JsonDownloader<ToluServerModel> downloader(lktest::TightOptions());

  std::vector<DownloadResponse<ToluServerModel>> results;
  std::vector<bool> downloading;
  downloader.Downloading.SubscribeForever([&](const bool& v) { downloading.push_back(v); });
  downloader.Download(UrlOf(server, refusing, c.path), [&](const DownloadResponse<ToluServerModel>& r) {
    results.push_back(r);
    EXPECT_TRUE(downloader.Downloading.Value) << "cleared only after the result was handed over";
  });
  EXPECT_TRUE(results.empty()) << "never from inside Download";
  EXPECT_TRUE(downloader.Downloading.Value);
  const int updates = lktest::UpdateUntil([&] { downloader.Update(); }, [&] { return !results.empty(); });

  ASSERT_EQ(results.size(), 1U);
  const auto& r = results[0];
  EXPECT_EQ(r.IsError, c.isError) << r.Error;
  EXPECT_EQ(r.ResponseCode, c.code);
  EXPECT_NE(r.Error.find(c.errorWords), std::string::npos) << r.Error;
  if (c.isError) {
    EXPECT_EQ(platform::ToJson(r.Data), platform::ToJson(ToluServerModel{})) << "Data is the default";
  } else {
    EXPECT_TRUE(r.Error.empty()) << r.Error;
  }
  EXPECT_FALSE(downloader.Downloading.Value);
  EXPECT_EQ(downloading, (std::vector<bool>{true, false}));
  EXPECT_EQ(downloader.Pending(), 0U);
  if (std::string(c.name) == "OneByteASecond") {
    // The answer took a second of real time; every Update returned at once, so frames kept coming.
    EXPECT_GT(updates, 100) << "an Update waited on the network";
  }
}

// The rows follow a download through its stages: connecting, status, redirects, time and size
// limits, parsing, mapping. "NotJson" is cut off in the middle of a list, while "NotTheModel" is
// valid JSON with a number where the list belongs. A refused redirect keeps its own 302, as no
// further request is answered.
INSTANTIATE_TEST_SUITE_P(
    Loopback, JsonDownloaderCases,
    ::testing::Values(JsonCase{"Ok", "/promo.json", false, 200, ""},
                      JsonCase{"NotFoundWithABody", "/missing", true, 404, "HTTP status 404"},
                      JsonCase{"NoAnswer", "refused", true, 0, "could not connect"},
                      JsonCase{"OneByteASecond", "/slow", true, 200, "timed out"},
                      JsonCase{"HundredMegabytes", "/huge", true, 200, "byte limit"},
                      JsonCase{"NotJson", "/bad.json", true, 200, "not a valid document"},
                      JsonCase{"NotTheModel", "/wrong.json", true, 200, "promos: expected array"},
                      JsonCase{"RedirectToFile", "/to-file", true, 302, "only http and https"},
                      JsonCase{"RedirectLoop", "/loop", true, 302, "redirect limit"}),
    [](const ::testing::TestParamInfo<JsonCase>& param) { return std::string(param.param.name); });

// The second item carries the unknown "newKey" and lacks its pictures, yet its title must still
// arrive: neither extra nor missing keys may fail the document.
TEST(JsonDownloader, TheDocumentIsMappedByFieldNamesWithDefaultsForMissingKeys) {
  lktest::LoopbackServer server;
  server.Route("/promo.json", {Reply{200, kDoc, ""}});
  JsonDownloader<ToluServerModel> downloader(lktest::TightOptions());
  std::optional<DownloadResponse<ToluServerModel>> got;
  downloader.Download(server.Url("/promo.json"), [&](const auto& r) { got = r; });
  lktest::UpdateUntil([&] { downloader.Update(); }, [&] { return got.has_value(); });

  ASSERT_TRUE(got.has_value());
  ASSERT_FALSE(got->IsError) << got->Error;
  const ToluServerModel& m = got->Data;
  ASSERT_EQ(m.promos.size(), 2U);
  EXPECT_EQ(m.promos[0].id, "google");
  ASSERT_EQ(m.promos[0].items.size(), 2U);
  EXPECT_EQ(m.promos[0].items[0].thumb.url, "http://127.0.0.1:8000/images/soup_thumb.png");
  EXPECT_EQ(m.promos[0].items[1].title, "Cake Shop");
  EXPECT_TRUE(m.promos[0].items[1].icon.url.empty()) << "a missing picture reads as empty";
  EXPECT_TRUE(m.promos[1].items.empty()) << "missing items read as an empty list";
  ASSERT_EQ(m.ads.size(), 1U);
  EXPECT_EQ(m.ads[0].prio, 2);
  EXPECT_TRUE(m.ads[0].isDisabled);
}

TEST(JsonDownloader, AResultMayStartTheNextDownloadAndDownloadingStaysOn) {
  lktest::LoopbackServer server;
  server.Route("/promo.json", {Reply{200, kDoc, ""}});
  JsonDownloader<ToluServerModel> downloader(lktest::TightOptions());
  int done = 0;
  std::vector<bool> downloading;
  downloader.Downloading.SubscribeForever([&](const bool& v) { downloading.push_back(v); });
  std::function<void(const DownloadResponse<ToluServerModel>&)> again = [&](const auto&) {
    if (++done < 2) downloader.Download(server.Url("/missing"), again);
  };
  downloader.Download(server.Url("/promo.json"), again);
  lktest::UpdateUntil([&] { downloader.Update(); }, [&] { return done == 2; });
  EXPECT_EQ(done, 2);
  EXPECT_EQ(downloading, (std::vector<bool>{true, false})) << "no gap between the chained downloads";
}

// --- images ------------------------------------------------------------------------------------

std::string PngBytes(int w, int h, platform::Color32 fill) {
  const std::vector<std::uint8_t> bytes = platform::Texture::Create(w, h, fill)->EncodePng();
  // Built from the byte range, so zero bytes inside the PNG are kept.
  return {bytes.begin(), bytes.end()};
}

// A PNG signature and IHDR declaring 9000 x 20 pixels, and nothing after it.
std::string HugePngHeader() {
  const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                0,    0,   0x23, 0x28, 0, 0, 0, 20, 8, 6, 0, 0, 0, 0, 0, 0, 0};
  // The length is passed because the header contains zero bytes, at which a plain C string would
  // end.
  return {reinterpret_cast<const char*>(head), sizeof head};
}

class ImageDownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string png = PngBytes(8, 6, {230, 60, 40, 255});
    // The same PNG is served under a path with an extension and one without, so a difference in
    // the cached files can come only from the requested names.
    for (const char* path : {"/img/icon.png", "/img/thumb"}) server.Route(path, {Reply{200, png, ""}});
    server.Route("/img/text", {Reply{200, "hello, not a picture", ""}});
    server.Route("/img/huge.png", {Reply{200, HugePngHeader(), ""}});
    std::string broken = PngBytes(8, 6, {1, 2, 3, 255});
    // The PNG signature takes 8 bytes and the header chunk 25, 33 together, so 40 bytes keep the
    // size readable and cut into the chunk that follows.
    broken.resize(40);  // a good header, then the data is cut off
    server.Route("/img/broken.png", {Reply{200, broken, ""}});
  }

  // Downloads and updates until the result or the cache hit arrived.
  void Fetch(const std::string& url, const std::string& filename) {
    downloader.Download(
        url, filename, [&](const DownloadResponse<platform::TexturePtr>& r) { results.push_back(r); },
        [&](const platform::TexturePtr& image) { cached.push_back(image); });
    // Stops as soon as either list has an entry. A test that fetches more than once must clear the
    // lists first, or an old entry ends the wait before the new answer is in.
    lktest::UpdateUntil([&] { downloader.Update(); }, [&] { return !results.empty() || !cached.empty(); });
  }

  // Members are destroyed in reverse order, so the downloader goes before the server it talks to
  // and the folder it writes to.
  lktest::TempDataFolder data;
  lktest::LoopbackServer server;
  ImageDownloader downloader{lktest::TightOptions()};
  std::vector<DownloadResponse<platform::TexturePtr>> results;
  std::vector<platform::TexturePtr> cached;
};

TEST_F(ImageDownloaderTest, APictureIsHandedOverAndCachedUnderAHashNameInItsEncoding) {
  struct Case {
    const char* path;
    const char* filename;
    const char* extension;
    std::string magic;
  };
  // The second name has no extension and is stored as JPG although the server sent a PNG, so the
  // picture is encoded again and the received bytes are not simply saved.
  const Case cases[] = {{"/img/icon.png", "promo/icon.png", ".png", "\x89PNG"},
                        {"/img/thumb", "promo/thumb", ".jpg", "\xFF\xD8\xFF"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filename);
    results.clear();
    const std::string url = server.Url(c.path);
    // No callback for a cache hit is passed here, so that argument may be left out.
    downloader.Download(url, c.filename, [&](const auto& r) { results.push_back(r); });
    EXPECT_TRUE(downloader.Downloading);
    lktest::UpdateUntil([&] { downloader.Update(); }, [&] { return !results.empty(); });

    ASSERT_EQ(results.size(), 1U);
    ASSERT_FALSE(results[0].IsError) << results[0].Error;
    ASSERT_TRUE(results[0].Data);
    EXPECT_EQ(results[0].Data->Width(), 8);
    EXPECT_EQ(results[0].Data->Height(), 6);
    EXPECT_EQ(results[0].Data->GetPixel(3, 3).r, 230);
    EXPECT_FALSE(downloader.Downloading);

    // LocalPath works the place out from the address and the name alone, so the test can find the
    // file without asking the downloader. The "promo/" part makes no subfolder: the file lies
    // directly in the data folder.
    const std::filesystem::path local = ImageDownloader::LocalPath(url, c.filename);
    EXPECT_EQ(local.parent_path(), data.Path());
    EXPECT_EQ(local.extension(), c.extension);
    std::string error;
    const auto written = platform::AtomicFile::Read(local, &error);
    ASSERT_TRUE(written.has_value()) << error;
    // The first bytes show the real encoding, which the extension alone would not prove.
    EXPECT_EQ(written->substr(0, c.magic.size()), c.magic);
    const platform::TexturePtr back = platform::Texture::LoadFile(local, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Width(), 8);
    EXPECT_NEAR(back->GetPixel(3, 3).r, 230, 8) << "JPG is lossy, but only a little";
  }
}

TEST_F(ImageDownloaderTest, AHostileFilenameNeverPicksThePath) {
  const std::string url = server.Url("/img/icon.png");
  Fetch(url, "../../x.png");
  ASSERT_EQ(results.size(), 1U);
  ASSERT_FALSE(results[0].IsError) << results[0].Error;
  // The data folder is <root>/a/b/data: "../../x.png" beside it would be <root>/a/x.png.
  std::vector<std::filesystem::path> files;
  // The search starts at the root above the data folder, so a file that escaped upwards would be
  // found and counted too.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Root()))
    if (entry.is_regular_file()) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1U);
  EXPECT_EQ(files[0].parent_path(), data.Path());
  // Sixteen characters of hash and four for ".png"; nothing of the requested name is left but its
  // extension.
  EXPECT_EQ(files[0].filename().string().size(), 16U + 4U) << files[0];
  EXPECT_EQ(files[0].extension(), ".png");
}

TEST_F(ImageDownloaderTest, AFailureWarnsHandsOverNoPictureAndWritesNothing) {
  struct Case {
    const char* path;
    const char* errorWords;
  };
  // The picture cases fail at different steps. The text is not recognised as a picture, the huge
  // one is turned down by its declared size, as no pixels follow its header, and the broken one
  // has a good size but fails while decoding.
  const Case cases[] = {
      {"/missing", "HTTP status 404"},        {"/img/text", "not a PNG or JPEG"},
      {"/img/huge.png", "image too large"},   {"/img/broken.png", "cannot decode"},
      {"/to-file", "only http and https"},    {"/huge", "byte limit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    results.clear();
    // Has to exist before the download starts to catch its warning, and is new for each case so
    // that an earlier warning cannot satisfy the check.
    platform::LogCapture log;
    const std::string url = server.Url(c.path);
    Fetch(url, "promo/icon.png");
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(results[0].IsError);
    EXPECT_FALSE(results[0].Data);
    EXPECT_NE(results[0].Error.find(c.errorWords), std::string::npos) << results[0].Error;
    EXPECT_TRUE(log.Contains("download error: " + results[0].Error + ", url " + url));
    // An empty folder rules out half-written and temporary files as well as a finished one.
    EXPECT_TRUE(std::filesystem::is_empty(data.Path())) << "nothing is written on failure";
    EXPECT_FALSE(downloader.Downloading);
  }
}

TEST_F(ImageDownloaderTest, ACachedPictureGoesToIfExistsWithoutARequest) {
  const std::string url = server.Url("/img/icon.png");
  ASSERT_TRUE(platform::Texture::Create(4, 4, {10, 200, 10, 255})
                  ->SaveFile(ImageDownloader::LocalPath(url, "promo/icon.png")));
  downloader.Download(
      url, "promo/icon.png", [&](const auto& r) { results.push_back(r); },
      [&](const platform::TexturePtr& image) { cached.push_back(image); });
  EXPECT_TRUE(cached.empty()) << "decoded off the caller's thread, handed over from Update";
  EXPECT_FALSE(downloader.Downloading);
  for (int i = 0; i < 20; ++i) {
    downloader.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(cached.size(), 1U);
  ASSERT_TRUE(cached[0]);
  EXPECT_EQ(cached[0]->Width(), 4);
  EXPECT_TRUE(results.empty()) << "result is not called on a cache hit";
  EXPECT_EQ(server.Hits("/img/icon.png"), 0) << "the network is never touched";
}

TEST_F(ImageDownloaderTest, ADamagedCacheEntryIsFetchedAgainAndReplaced) {
  const std::string url = server.Url("/img/icon.png");
  const std::filesystem::path local = ImageDownloader::LocalPath(url, "promo/icon.png");
  // A file of the right name that does not decode: its presence alone must not count as a hit.
  ASSERT_TRUE(platform::AtomicFile::Write(local, "not a picture", nullptr));
  Fetch(url, "promo/icon.png");
  // The damaged entry leads to the ordinary path, with one request and one result, and the failed
  // read is not reported as an error.
  EXPECT_TRUE(cached.empty());
  ASSERT_EQ(results.size(), 1U);
  EXPECT_FALSE(results[0].IsError) << results[0].Error;
  EXPECT_EQ(server.Hits("/img/icon.png"), 1);
  ASSERT_TRUE(platform::Texture::LoadFile(local)) << "the entry now holds the downloaded picture";
}

}  // namespace
}  // namespace tolu
