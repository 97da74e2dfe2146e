// Promotions fetched from a loopback server reach the more-games icon: the document's games replace
// the scene's own, their pictures arrive scaled and cached, a failed picture keeps the placeholder,
// taps leave through the gate; and a fetch that fails or a document that is no use keeps the
// scene's games.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Services.h"
#include "core/NEngine.h"
#include "platform/device/Screen.h"
#include "platform/net/LoopbackServer.h"
#include "platform/os/LinkOpener.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shell/NetTestSupport.h"
#include "shell/ToluIconMoreGames.h"
#include "shell/ToluPromoFeed.h"
#include "shell/ToluServerSystem.h"
#include "support/ParentalGateSupport.h"

namespace tolu {
namespace {


using platform::SceneObject;

constexpr float kPromoDt = 1.0F / 64.0F;

std::string Png(int width, int height) {
  std::string error;
  const std::vector<std::uint8_t> bytes = platform::Texture::Create(width, height, {200, 80, 40, 255})->EncodePng(&error);
  return {bytes.begin(), bytes.end()};
}

// One game of the document, its link and pictures on server.
std::string Item(const std::string& id, const std::string& title, const std::string& link, const std::string& icon,
                 const std::string& thumb = "") {
  return R"({"id": ")" + id + R"(", "title": ")" + title + R"(", "url": ")" + link + R"(", "icon": {"id": "i", "url": ")" +
         icon + R"("}, "thumb": {"id": "t", "url": ")" + thumb + R"("}})";
}
std::string Document(const std::string& platformId, const std::vector<std::string>& items) {
  std::string list;
  for (const std::string& item : items) list += (list.empty() ? "" : ", ") + item;
  return R"({"promos": [{"id": ")" + platformId + R"(", "items": [)" + list + "]}]}";
}

ToluIconMoreGames::AppModel BuiltIn() {
  ToluIconMoreGames::AppModel game;
  game.id = "own";
  game.desc = "Our Bakery";
  game.sprite = platform::Sprite::Create(platform::Texture::Create(8, 8, {1, 2, 3, 255}));
  game.googleUrl = "https://example.org/own";
  return game;
}

// An engine with the promotion system (pointed at the test's server) and the gate, and the icon on a
// canvas with one game of the scene's own.
class FetchedPromosTest : public testing::Test {
 protected:
  // The test's own services, dropped after everything below: nothing to reset afterwards.
  platform::Services services;

  void SetUp() override {
    platform::Screen::Set(1920, 1080, 96);
    platform::LinkOpener::SetRecording(true);
  }
  void TearDown() override { _m.reset(); }

  void Start(std::vector<ToluIconMoreGames::AppModel> own = {BuiltIn()}) {
    _m.reset();  // one scene manager at a time: the active one is the last made
    _m = std::make_unique<platform::SceneManager>();
    const ToluServerSettings settings{server.Url("/srv"), "promo.json", 0.5F};
    _m->Register("Menu", 0, [this, settings, own](platform::Scene& scene) {
      scene.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {
          ToluServerSystem::Template(settings, lktest::TightOptions()), lktest::BareParentalGate()};
      SceneObject& canvasObj = scene.CreateObject("Canvas");
      canvasObj.AddComponent<platform::Canvas>().referenceResolution = {1920.0F, 1080.0F};
      SceneObject& holder = scene.CreateObject("MoreGames", &canvasObj);
      icon = &holder.AddComponent<ToluIconMoreGames>();
      SceneObject& iconObj = scene.CreateObject("Icon", &holder);
      icon->icon = &platform::RectTransform::Of(iconObj);
      icon->imgIcon = &iconObj.AddComponent<platform::Image>();
      icon->txtDesc = &scene.CreateObject("Desc", &iconObj).AddComponent<platform::TextLabel>();
      icon->sprPlaceholder = placeholder;
      icon->models = own;
      icon->durationMove = 0.25F;
    });
    ASSERT_TRUE(_m->LoadSceneNow("Menu"));
    system = nuvo::NEngine::Instance()->GetSystem<ToluServerSystem>();
    icon->Init(nullptr);
    icon->Show(true, {});
  }
  void Frame() {
    _m->Update(kPromoDt);
    _m->EndFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  template <class Done>
  bool FramesUntil(Done done) {
    lktest::UpdateUntil([this] { Frame(); }, done);
    return done();
  }
  bool PicturesSettled() {
    for (const auto& game : icon->models)
      if (system->Pictures().IsPending(game.pictureUrl)) return false;
    return true;
  }

  lktest::TempDataFolder data;
  lktest::LoopbackServer server;
  platform::SpritePtr placeholder = platform::Sprite::Create(platform::Texture::Create(4, 4, {250, 240, 220, 255}));
  ToluServerSystem* system = nullptr;
  ToluIconMoreGames* icon = nullptr;

 private:
  std::unique_ptr<platform::SceneManager> _m;
};

TEST_F(FetchedPromosTest, TheFetchedGamesReplaceTheOwnOnesAndTheirPicturesArriveScaledAndCached) {
  server.Route("/srv/promo.json",
               {lktest::LoopbackServer::Reply{200,
                      Document("google", {Item("soup", "Soup Pot", "https://store.test/soup", server.Url("/soup.png")),
                                          Item("tea", "Tea Time", "https://store.test/tea", server.Url("/gone.png")),
                                          Item("ios_only", "Elsewhere", "https://store.test/x", "ftp://x/y.png")}),
                      ""}});
  server.Route("/soup.png", {lktest::LoopbackServer::Reply{200, Png(2048, 1024), ""}});
  Start();
  EXPECT_EQ(icon->txtDesc->text, "Our Bakery") << "the scene's game until a document is there";

  ASSERT_TRUE(FramesUntil([&] { return icon->ShowsFetchedGames(); }));
  ASSERT_EQ(icon->models.size(), 2U) << "a game whose picture is no http(s) address is left out";
  EXPECT_EQ(icon->txtDesc->text, "Soup Pot");
  EXPECT_EQ(icon->imgIcon->sprite, placeholder) << "the placeholder until the picture is there";

  ASSERT_TRUE(FramesUntil([&] { return PicturesSettled(); }));
  const platform::SpritePtr soup = icon->models[0].sprite;
  ASSERT_NE(soup, nullptr);
  EXPECT_EQ(icon->imgIcon->sprite, soup) << "shown where the placeholder was";
  EXPECT_EQ(soup->GetTexture()->Width(), ToluPromoPictures::ShownSize.x) << "scaled down before it reached a frame";
  EXPECT_EQ(soup->GetTexture()->Height(), ToluPromoPictures::ShownSize.y / 2);
  EXPECT_EQ(icon->models[1].sprite, nullptr) << "the failed picture stays missing";
  int cached = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data.Path())) cached += entry.path().extension() == ".png";
  EXPECT_EQ(cached, 1) << "the good picture is cached for the next start, the failed one is not";

  icon->SetNextModel();
  EXPECT_EQ(icon->txtDesc->text, "Tea Time");
  EXPECT_EQ(icon->imgIcon->sprite, placeholder) << "a picture that failed keeps the placeholder";

  icon->OnPointerClick({});
  EXPECT_TRUE(platform::LinkOpener::Recorded().empty()) << "nothing leaves before the gate";
  ASSERT_TRUE(lktest::AnswerGate());
  EXPECT_EQ(platform::LinkOpener::Recorded(), std::vector<std::string>{"https://store.test/tea"});
}

TEST_F(FetchedPromosTest, AnIconWithoutGamesSwingsInWhenADocumentBringsSome) {
  server.Route("/srv/promo.json",
               {lktest::LoopbackServer::Reply{200, Document("google", {Item("soup", "Soup Pot", "https://store.test/soup", server.Url("/s.png"))}),
                      ""}});
  server.Route("/s.png", {lktest::LoopbackServer::Reply{200, Png(64, 64), ""}});
  Start({});
  EXPECT_FALSE(icon->icon->Owner().ActiveSelf()) << "nothing to promote yet";
  ASSERT_TRUE(FramesUntil([&] { return icon->ShowsFetchedGames(); }));
  EXPECT_TRUE(icon->icon->Owner().ActiveSelf());
  EXPECT_TRUE(icon->IsMoving()) << "on its way in";
  EXPECT_EQ(icon->txtDesc->text, "Soup Pot");
}

TEST_F(FetchedPromosTest, AFailedFetchOrAUselessDocumentKeepsTheScenesGames) {
  struct Case {
    const char* what;
    int status;
    std::string body;
  };
  const std::string refused = Document("google", {Item("a", "A", "javascript:alert(1)", "http://127.0.0.1/a.png")});
  const Case cases[] = {
      {"server error", 500, "busy"},
      {"not JSON", 200, "<html>promo</html>"},
      {"only another platform's games", 200,
       Document("ios", {Item("a", "A", "https://store.test/a", "http://127.0.0.1/a.png")})},
      {"every game refused", 200, refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.Route("/srv/promo.json", {lktest::LoopbackServer::Reply{c.status, c.body, ""}});
    const int before = server.Hits("/srv/promo.json");
    Start();
    ASSERT_TRUE(FramesUntil([&] { return server.Hits("/srv/promo.json") > before && !system->IsDownloading(); }));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(icon->ShowsFetchedGames());
    ASSERT_EQ(icon->models.size(), 1U);
    EXPECT_EQ(icon->txtDesc->text, "Our Bakery");
  }
}

TEST(PromoFeedTest, OnlyCheckedGamesOfThePlatformsListAreTaken) {
  const std::string pic = "https://cdn.test/p.png";
  std::vector<std::string> items = {
      Item("ok", "Soup Pot", "https://store.test/ok", pic),
      Item("script", "Bad", "javascript:alert(1)", pic),
      Item("file", "Bad", "file:///etc/passwd", pic),
      Item("nopic", "Bad", "https://store.test/x", ""),
      Item("ftp", "Bad", "https://store.test/x", "ftp://cdn.test/p.png"),
      Item("long", std::string(ToluPromoFeed::MaxTitleChars + 1, 'x'), "https://store.test/x", pic),
      Item("control", "Soup\\u0007Pot", "https://store.test/x", pic),
      Item("accents", "Crêpes à gogo", "https://store.test/crepes", pic),
  };
  for (int i = 0; i < 10; ++i) items.push_back(Item("more" + std::to_string(i), "More", "https://store.test/m", pic));
  const auto doc = platform::FromJson<ToluServerModel>(Document("google", items));
  ASSERT_TRUE(doc) << doc.Error();
  std::vector<std::string> ids;
  for (const auto& game : ToluPromoFeed::GamesOf(doc.Value(), "google", ToluPromoFeed::Picture::Icon)) ids.push_back(game.id);
  ASSERT_EQ(ids.size(), ToluPromoFeed::MaxGames);
  EXPECT_EQ(ids[0], "ok");
  EXPECT_EQ(ids[1], "accents");
  EXPECT_EQ(ids[2], "more0");
  EXPECT_TRUE(ToluPromoFeed::GamesOf(doc.Value(), "ios", ToluPromoFeed::Picture::Icon).empty());

  // The thumb is asked for where a view shows the wide picture.
  const auto thumbs = platform::FromJson<ToluServerModel>(
      Document("google", {Item("t", "T", "https://store.test/t", pic, "https://cdn.test/t_wide.png")}));
  ASSERT_TRUE(thumbs);
  EXPECT_EQ(ToluPromoFeed::GamesOf(thumbs.Value(), "google", ToluPromoFeed::Picture::Thumb).at(0).pictureUrl,
            "https://cdn.test/t_wide.png");
}

}  // namespace
}  // namespace tolu
