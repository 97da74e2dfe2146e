/*
 * Saves, finds and loads textures by plain file name in the data folder, using real files there.
 * It covers a full round trip up to a sprite, names that must not leave the folder, and a file
 * that is no image.
 */
#include "input_ui/TextureExt.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/Log.h"
#include "platform/storage/DataFolder.h"

namespace {

using nuvo::TextureExt;
using platform::Color32;
using platform::Texture;

TEST(TextureExtTest, SavedTexturesAreFoundInTheDataFolder) {
  ASSERT_FALSE(platform::DataFolder::Path().empty());
  auto t = Texture::Create(4, 2, Color32{9, 8, 7, 255});
  ASSERT_TRUE(TextureExt::SaveTexture(*t, "texture-ext-icon.png"));
  EXPECT_TRUE(std::filesystem::exists(platform::DataFolder::Path() / "texture-ext-icon.png"));

  platform::TexturePtr found;
  ASSERT_TRUE(TextureExt::TextureExists("texture-ext-icon.png", found));
  ASSERT_NE(found, nullptr);
  // The far corner of the 4 x 2 texture, so both its size and its colour survived the file.
  EXPECT_EQ(found->GetPixel(3, 1), (Color32{9, 8, 7, 255}));
  platform::SpritePtr sprite = TextureExt::ToSprite(found);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->PixelSize(), (platform::Vec2{4, 2}));
  EXPECT_EQ(sprite->Pivot(), (platform::Vec2{0.5F, 0.5F}));

  platform::TexturePtr untouched = found;
  // A miss leaves the output argument as it was, so callers must go by the return value.
  EXPECT_FALSE(TextureExt::TextureExists("texture-ext-none.png", untouched));
  EXPECT_EQ(untouched, found);
}

TEST(TextureExtTest, NamesThatReachOutsideTheFolderAreRefused) {
  auto t = Texture::Create(1, 1);
  for (const char* bad : {"../escape.png", "sub/dir.png", "..", "", "C:evil.png"}) {
    SCOPED_TRACE(bad);
    // Made anew for each name, so a message from an earlier name cannot satisfy the check.
    platform::LogCapture log;
    EXPECT_FALSE(TextureExt::SaveTexture(*t, bad));
    platform::TexturePtr out;
    EXPECT_FALSE(TextureExt::TextureExists(bad, out));
    EXPECT_TRUE(log.Contains("refused"));
  }
}

TEST(TextureExtTest, AFileThatIsNoImageGivesNone) {
  const auto file = platform::DataFolder::Path() / "texture-ext-junk.png";
  // Creates the folder itself, so the case does not depend on another test having saved there
  // first.
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // file is read.
  std::ofstream(file) << "junk";
  platform::LogCapture log;
  platform::TexturePtr out;
  EXPECT_FALSE(TextureExt::TextureExists("texture-ext-junk.png", out));
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(TextureExt::ToSprite(file), nullptr);
  EXPECT_FALSE(log.Entries().empty());
}

}  // namespace
