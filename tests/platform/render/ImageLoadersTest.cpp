/*
 * Checks that images on disk load as textures and sprites through Resources, with an optional
 * .sprite.json sidecar setting pixels per unit, pivot and border. The fixture registers the
 * loaders and points Resources at a temporary folder, where the tests write PNGs and sidecars
 * before loading them by path without extension. Loaded assets stay in a cache shared by all
 * tests, so it has to be cleared whenever the files behind a path change. The last test loads the
 * build's real art instead of made files.
 */
#include "platform/render/ImageLoaders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/storage/TempFolder.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::Color32;
using platform::LogCapture;
using platform::Resources;
using platform::Sprite;
using platform::Texture;
using platform::Vec2;

using test_support::WriteFile;

// Writes a PNG of one colour, making its folder first. A failed ASSERT here returns from this
// helper only; the calling test goes on.
void WritePng(const fs::path& p, int width, int height) {
  fs::create_directories(p.parent_path());
  auto texture = Texture::Create(width, height, Color32{200, 100, 50, 255});
  ASSERT_NE(texture, nullptr);
  std::string error;
  ASSERT_TRUE(texture->SaveFile(p, &error)) << error;
}

class ImageLoadersTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::RegisterImageLoaders();
    Resources::SetRoot(_root.Path());
  }
  // The next test uses the same loader with another folder, and a cached image could otherwise
  // answer for a path of this one.
  void TearDown() override { Resources::ClearCache(); }

  lktest::TempFolder _root;
};

TEST_F(ImageLoadersTest, SidecarSetsPixelsPerUnitAndPivotAndTheTextureIsShared) {
  WritePng(_root / "ui/panel.png", 64, 32);
  WriteFile(_root / "ui/panel.sprite.json", R"({"ppu": 50, "pivot": [0, 1], "border": [8, 4, 6, 2]})");
  WritePng(_root / "ui/plain.png", 10, 20);

  const auto panel = Resources::Load<Sprite>("ui/panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->PixelsPerUnit(), 50.0F);
  EXPECT_EQ(panel->Pivot(), (Vec2{0.0F, 1.0F}));
  EXPECT_EQ(panel->PixelSize(), (Vec2{64.0F, 32.0F}));
  // Size is in world units, pixels over ppu: 64 / 50 = 1.28 and 32 / 50 = 0.64.
  EXPECT_EQ(panel->Size(), (Vec2{1.28F, 0.64F}));
  EXPECT_EQ(panel->Name(), "panel");
  // The sidecar lists the border as left, bottom, right, top.
  EXPECT_EQ(panel->Border(), (platform::SpriteBorder{.left = 8, .bottom = 4, .right = 6, .top = 2}));
  EXPECT_EQ(panel->GetTexture()->GetPixel(5, 5), (Color32{200, 100, 50, 255}));
  // One decoded image serves the texture and the sprite of a path.
  EXPECT_EQ(Resources::Load<Texture>("ui/panel").get(), panel->GetTexture().get());

  const auto plain = Resources::Load<Sprite>("ui/plain");  // no sidecar: the defaults
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->PixelsPerUnit(), 100.0F);
  EXPECT_EQ(plain->Pivot(), (Vec2{0.5F, 0.5F}));
  EXPECT_TRUE(plain->Border().IsZero());
}

TEST_F(ImageLoadersTest, MissingImageYieldsNullptrWithoutALogLine) {
  WriteFile(_root / "ui/only.sprite.json", R"({"ppu": 50})");  // a sidecar alone makes no sprite
  // An absent image is an ordinary answer, not an error, so even the sidecar without its PNG must
  // log nothing.
  LogCapture log;
  EXPECT_EQ(Resources::Load<Sprite>("ui/nothing"), nullptr);
  EXPECT_EQ(Resources::Load<Sprite>("ui/only"), nullptr);
  EXPECT_EQ(Resources::Load<Texture>("ui/nothing"), nullptr);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ImageLoadersTest, BrokenImageOrUnusableSidecarYieldsNullptrAndNamesTheFile) {
  struct Case {
    const char* sidecar;  // nullptr: no sidecar, the PNG itself is broken
    const char* reason;
  };
  // Each sidecar breaks one rule, and the reason is a part of the message the loader must log for
  // it.
  const std::vector<Case> cases = {
      {nullptr, "Cannot load image"},
      {R"({"ppu": 100,)", "parse error"},
      {R"([1, 2])", "expected an object"},
      {R"({"ppu": 0})", "\"ppu\" must be a number above 0"},
      {R"({"ppu": "100"})", "\"ppu\" must be a number above 0"},
      {R"({"pivot": [0.5]})", "\"pivot\" must be [x, y]"},
      {R"({"pivot": [0.5, "top"]})", "\"pivot\" must be [x, y]"},
      {R"({"border": [8, 8, 8]})", "\"border\" must be [left, bottom, right, top]"},
      {R"({"border": [20, 0, 20, 0]})", "fit inside the image"},  // 40 > 32 pixels wide
      {R"({"border": [0, -1, 0, 0]})", "fit inside the image"},
      {R"({"pivto": [0, 0]})", "unknown key \"pivto\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sidecar != nullptr ? c.sidecar : "broken png");
    // All cases load the same path, so both the cached result and the last case's sidecar must go
    // first.
    Resources::ClearCache();
    const fs::path png = _root / "bad/sprite.png";
    fs::remove(_root / "bad/sprite.sprite.json");
    if (c.sidecar != nullptr) {
      WritePng(png, 32, 32);
      WriteFile(_root / "bad/sprite.sprite.json", c.sidecar);
    } else {
      WriteFile(png, "not a png");
    }
    // Capturing starts after the files are written, so the single entry expected comes from the
    // load alone.
    LogCapture log;
    EXPECT_EQ(Resources::Load<Sprite>("bad/sprite"), nullptr);
    ASSERT_EQ(log.Entries().size(), 1U);
    const std::string& text = log.Entries()[0].text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    // The message must name the file at fault: the sidecar when there is one, since its PNG is
    // good, otherwise the PNG.
    const fs::path named = c.sidecar != nullptr ? _root / "bad/sprite.sprite.json" : png;
    EXPECT_NE(text.find(named.string()), std::string::npos) << text;
  }
}

// Every sprite the build made loads, with its sidecar's values where it has one.
TEST(BuiltImagesTest, EveryBuiltPngLoadsAsASpriteWithItsSidecar) {
  // Without the fixture, this test registers the loaders, sets the root and clears the cache
  // itself.
  platform::RegisterImageLoaders();
  const fs::path root = LK_BUILD_ASSETS_DIR;
  Resources::SetRoot(root);
  // Stops here if the art was not built; walking a missing folder would throw instead of giving
  // this message.
  ASSERT_TRUE(fs::is_regular_file(root / "sandbox/bun_top.png")) << "the build's art is missing from " << root;
  int withSidecar = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".png") continue;
    // Turns a file into the path Resources expects: <root>/sandbox/bun_top.png becomes
    // "sandbox/bun_top", with forward slashes on every platform.
    std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
    SCOPED_TRACE(path);
    const auto sprite = Resources::Load<Sprite>(path);
    ASSERT_NE(sprite, nullptr);
    fs::path sidecar = entry.path();
    // Replaces the whole .png ending, so bun_top.png gives bun_top.sprite.json.
    sidecar.replace_extension(".sprite.json");
    if (!fs::exists(sidecar)) continue;
    ++withSidecar;
    const nlohmann::json settings = nlohmann::json::parse(std::ifstream(sidecar));
    // A sidecar may leave keys out; the fallbacks here and below must match the loader's defaults
    // of 100, a centred pivot and no border.
    EXPECT_EQ(sprite->PixelsPerUnit(), settings.value("ppu", 100.0F));
    const std::vector<float> pivot = settings.value("pivot", std::vector<float>{0.5F, 0.5F});
    EXPECT_EQ(sprite->Pivot(), (Vec2{pivot[0], pivot[1]}));
    const std::vector<float> border = settings.value("border", std::vector<float>{0, 0, 0, 0});
    EXPECT_EQ(sprite->Border(), (platform::SpriteBorder{border[0], border[1], border[2], border[3]}));
  }
  // With no sidecar found, the comparisons above would never have run and the test would pass
  // without checking them.
  EXPECT_GT(withSidecar, 0);
  Resources::ClearCache();
}

}  // namespace
