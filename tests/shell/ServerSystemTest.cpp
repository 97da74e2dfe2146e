// The promotion system on a real engine, against a loopback server started by each test.

#include "shell/ToluServerSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/NEngine.h"
#include "platform/base/Log.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/ImageHeader.h"
#include "platform/resources/Resources.h"
#include "platform/storage/AtomicFile.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "shell/NetTestSupport.h"
#include "shell/ToluSceneLoader.h"

namespace tolu {
namespace {

using Reply = lktest::LoopbackServer::Reply;
constexpr float kDt = 1.0F / 64.0F;  // exact in binary, so the retry wait ends on a known frame

// The item has only an id and a title; a model without pictures still has to be accepted.
const char* const kServerDoc = R"({"promos": [{"id": "google", "items": [{"id": "soup", "title": "Soup Pot"}]}]})";

// An engine in scene "A" whose systems are the server system made from settings and the scene loader.
class ServerSystemTest : public testing::Test {
 protected:
  void Start(const ToluServerSettings& settings) {
    _m.Register("A", 0, [settings](platform::Scene& s) {
      s.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {
          ToluServerSystem::Template(settings, lktest::TightOptions()), ToluSceneLoader::Template()};
    });
    _m.LoadSceneNow("A");
    system = nuvo::NEngine::Instance()->GetSystem<ToluServerSystem>();
    ASSERT_NE(system, nullptr);
    system->Model.SubscribeForever([this](const ToluServerModel& m) { published.push_back(m); });
  }
  // One frame of the game, then a short real pause for the network.
  void Frame() {
    _m.Update(kDt);
    _m.EndFrame();
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  template <class Done>
  void FramesUntil(Done done) {
    lktest::UpdateUntil([this] { Frame(); }, done);
  }

  // Null until Start has run; it points into the engine that lives in _m.
  ToluServerSystem* system = nullptr;
  std::vector<ToluServerModel> published;
  int frames = 0;

 private:
  // As the last member it is destroyed first, so the engine is gone before the published list that
  // the Model callback writes to.
  platform::SceneManager _m;
};

TEST_F(ServerSystemTest, AFailedDownloadIsRetriedAfterDelayRetryAndTheModelIsPublishedOnce) {
  lktest::LoopbackServer server;
  // The replies are used in order: the first request gets the 500, the second the document.
  server.Route("/srv/promo.json", {Reply{500, "busy", ""}, Reply{200, kServerDoc, ""}});
  // The base address ends in a slash and the name has none; the two are joined with a single
  // slash.
  Start({server.Url("/srv/"), "promo.json", 0.5F});
  EXPECT_EQ(system->ModelUrl(), server.Url("/srv/promo.json"));
  EXPECT_EQ(system->Attempts(), 1) << "InitSystem starts the download";

  FramesUntil([&] { return system->IsWaitingRetry(); });
  ASSERT_TRUE(system->IsWaitingRetry());
  EXPECT_EQ(server.Hits("/srv/promo.json"), 1);
  int waited = 0;
  // A wait ends on the tick that passes its length, not on the one that reaches it. 0.5 s is
  // exactly 32 ticks, so the 33rd ends it, and the first was spent before this loop. The limit of
  // 100 turns a wait that never ends into a failure instead of a hang.
  while (system->IsWaitingRetry() && waited < 100) {
    Frame();
    ++waited;
  }
  // Armed on the frame the failure arrived, which also ticked it once: 32 more ticks pass 0.5 s.
  EXPECT_EQ(waited, 32);
  // The second request starts on the very frame the wait ends; its reply is taken in on a later
  // frame, so nothing is published yet.
  EXPECT_EQ(system->Attempts(), 2);
  EXPECT_TRUE(published.empty());

  FramesUntil([&] { return !published.empty(); });
  // 100 frames are about 1.56 s of game time, three times the retry delay, so a further request or
  // a second publication would show by now.
  for (int i = 0; i < 100; ++i) Frame();
  ASSERT_EQ(published.size(), 1U) << "published once";
  ASSERT_EQ(published[0].promos.size(), 1U);
  EXPECT_EQ(published[0].promos[0].items[0].title, "Soup Pot");
  EXPECT_EQ(system->Model.Value.promos.size(), 1U);
  EXPECT_EQ(server.Hits("/srv/promo.json"), 2) << "nothing more is fetched once the model is in";
  EXPECT_FALSE(system->IsWaitingRetry());
  EXPECT_FALSE(system->IsDownloading());
}

TEST_F(ServerSystemTest, TheGameRunsOnWithTheServerUnreachable) {
  lktest::RefusingPort closed;
  Start({closed.Base(), "promo.json", 0.5F});
  auto* loader = nuvo::NEngine::Instance()->GetSystem<ToluSceneLoader>();
  ASSERT_NE(loader, nullptr);
  int ran = 0;
  // The task is due after about 1 s of game time, while the downloads keep failing, so it runs
  // only if the engine is not held up by them.
  loader->AddTasks({NTaskQueue::Task([&] { ++ran; }, 1.0F, 0.0F)});

  for (int i = 0; i < 400; ++i) Frame();  // 6.25 s of game time
  EXPECT_EQ(frames, 400);
  EXPECT_EQ(ran, 1) << "the other systems keep updating";
  EXPECT_GE(system->Attempts(), 3) << "retried every delayRetry, without limit";
  // 6.25 s hold at most 12 full delays of 0.5 s, which with the first attempt makes 13. The lower
  // bound is loose because each refusal takes some real time to arrive, and frames pass meanwhile.
  EXPECT_LE(system->Attempts(), 13) << "never faster than delayRetry";
  EXPECT_TRUE(published.empty());
  EXPECT_TRUE(system->Model.Value.promos.empty()) << "Model stays empty";
}

TEST_F(ServerSystemTest, WithoutAUsableAddressNothingIsSentAndTheLogSaysSoOnce) {
  struct Case {
    const char* baseUrl;
    const char* modelName;
    const char* logWords;
  };
  // An empty address has its own message, since it means switched off. In the second row the
  // scheme is at fault, in the third only the model name, which would climb out of the base path.
  const Case cases[] = {{"", "promo.json", "no server address"},
                        {"file:///etc", "passwd", "refused server address"},
                        {"http://127.0.0.1:9", "../secret", "refused server address"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baseUrl);
    // Created before the scene is loaded, so that a message written during InitSystem is counted
    // too.
    platform::LogCapture log;
    // Each row gets its own scene manager and so a new engine; the one in the fixture stays unused
    // because Start is not called.
    platform::SceneManager scenes;
    scenes.Register("A", 0, [&c](platform::Scene& s) {
      s.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {
          ToluServerSystem::Template({c.baseUrl, c.modelName, 0.5F})};
    });
    scenes.LoadSceneNow("A");
    auto* off = nuvo::NEngine::Instance()->GetSystem<ToluServerSystem>();
    ASSERT_NE(off, nullptr);
    // 20 s of game time, 40 times the retry delay: enough for a repeated attempt or a repeated
    // message to appear.
    for (int i = 0; i < 200; ++i) {
      scenes.Update(0.1F);
      scenes.EndFrame();
    }
    EXPECT_FALSE(off->IsEnabled());
    EXPECT_EQ(off->Attempts(), 0);
    int said = 0;
    // Other log entries are allowed; only those with the expected words are counted.
    for (const auto& entry : log.Entries()) said += entry.text.find(c.logWords) != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1);
  }
}

TEST(ToluServerSettings, AddressesAreCheckedBeforeUse) {
  // An address needs http or https in any case of letters, a host, and no user name, space or
  // backslash. A colon after the host must be followed by a port from 1 to 65535, so 0, 65536 and
  // a bare colon fail. Colons inside the brackets of an IPv6 host are not taken for a port.
  const std::pair<const char*, bool> urls[] = {
      {"http://127.0.0.1:8000", true},      {"https://promo.example.org/v1/", true},
      {"HTTP://Example.org", true},         {"http://[::1]:8000/x", true},
      {"", false},                          {"127.0.0.1:8000", false},
      {"ftp://example.org", false},         {"file:///etc/passwd", false},
      {"http://", false},                   {"http://:80", false},
      {"http://user@evil.org", false},      {"http://a.org:0", false},
      {"http://a.org:65536", false},        {"http://a.org:", false},
      {"http://a.org/with space", false},   {"http://a.org/\\x", false},
      {"javascript:alert(1)", false},       {"http://a b.org", false},
  };
  for (const auto& [url, ok] : urls) EXPECT_EQ(ToluServerSettings::IsServerUrl(url), ok) << url;
  EXPECT_FALSE(ToluServerSettings::IsServerUrl("http://a.org/" + std::string(3000, 'x'))) << "too long";

  // A model name is a relative path: folders are fine, but empty parts, a leading or trailing
  // slash, ".." and a query are not.
  const std::pair<const char*, bool> names[] = {
      {"promo.json", true}, {"v2/promo.json", true}, {"", false},     {"/promo.json", false},
      {"../x", false},      {"a//b", false},         {"a/", false},   {"a?b", false},
  };
  for (const auto& [name, ok] : names) EXPECT_EQ(ToluServerSettings::IsModelName(name), ok) << name;
  // All trailing slashes of the base are dropped before one is added, so none, one or two give the
  // same address.
  EXPECT_EQ(ToluServerSettings::JoinUrl("http://a.org//", "promo.json"), "http://a.org/promo.json");
  EXPECT_EQ(ToluServerSettings::JoinUrl("http://a.org", "promo.json"), "http://a.org/promo.json");
}

TEST(ToluServerSettings, TheShippedDocumentSwitchesPromotionsOff) {
  platform::Resources::SetRoot(LK_SOURCE_ASSETS);
  const ToluServerSettings shipped = ToluServerSettings::Load();
  EXPECT_TRUE(shipped.baseUrl.empty());
  EXPECT_EQ(shipped.modelName, "promo.json");
  EXPECT_GE(shipped.delayRetry, 0.5F);

  // The sample document served from assets/promo reads as a model.
  const auto sample = platform::Resources::LoadJson("promo/promo");
  ASSERT_TRUE(sample);
  const auto model = platform::FromJsonValue<ToluServerModel>(*sample);
  ASSERT_TRUE(model) << model.Error();
  ASSERT_EQ(model.Value().promos.size(), 2U);
  // Every picture it names is in the served folder, under the same path, and passes the header check.
  const std::string served = "http://127.0.0.1:8000/";
  for (const ToluPromoPlatformModel& platformList : model.Value().promos) {
    EXPECT_GE(platformList.items.size(), 2U) << platformList.id;
    for (const ToluPromoModel& item : platformList.items) {
      for (const ToluPromoImageModel* image : {&item.icon, &item.thumb}) {
        SCOPED_TRACE(image->url);
        ASSERT_EQ(image->url.rfind(served, 0), 0U);
        std::string error;
        const auto bytes = platform::AtomicFile::Read(
            std::filesystem::path(LK_SOURCE_ASSETS) / "promo" / image->url.substr(served.size()), &error);
        ASSERT_TRUE(bytes.has_value()) << error;
        EXPECT_TRUE(platform::CheckImageHeader(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size(),
                                               {}, &error))
            << error;
      }
    }
  }
}

}  // namespace
}  // namespace tolu
