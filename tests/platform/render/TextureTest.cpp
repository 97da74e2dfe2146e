#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <utility>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/base/Log.h"

namespace {

using platform::Color32;
using platform::Texture;
using platform::TexturePtr;

// Creates the folder when needed and leaves it behind; a later run overwrites the files in it.
std::filesystem::path TempDir() {
  const char* data = std::getenv("LITTLE_KITCHEN_DATA");
  std::filesystem::path dir = data != nullptr ? std::filesystem::path(data) : std::filesystem::temp_directory_path();
  dir /= "texture-test";
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(TextureTest, PixelsRoundTripThroughAPngFile) {
  auto t = Texture::Create(3, 2, Color32{10, 20, 30, 255});
  ASSERT_NE(t, nullptr);
  t->SetPixel(2, 0, Color32{255, 0, 0, 128});  // top row, right end
  const auto path = TempDir() / "round.png";
  std::string error;
  ASSERT_TRUE(t->SaveFile(path, &error)) << error;

  auto back = Texture::LoadFile(path, &error);
  ASSERT_NE(back, nullptr) << error;
  EXPECT_EQ(back->Width(), 3);
  EXPECT_EQ(back->Height(), 2);
  EXPECT_EQ(back->GetPixel(2, 0), (Color32{255, 0, 0, 128}));
  // Bottom left, which kept the fill colour: a load that flipped the rows or mirrored them would
  // move the red pixel away from (2, 0).
  EXPECT_EQ(back->GetPixel(0, 1), (Color32{10, 20, 30, 255}));
  EXPECT_EQ(back->Pixels().size(), 3U * 2U * 4U);
  EXPECT_NE(back->Id(), t->Id());
}

TEST(TextureTest, PngBytesDecodeToTheSamePixels) {
  auto t = Texture::Create(4, 4, Color32{1, 2, 3, 4});
  t->SetPixel(3, 3, Color32{200, 100, 50, 25});
  std::string error;
  const auto png = t->EncodePng(&error);
  ASSERT_FALSE(png.empty()) << error;
  // A PNG starts with a fixed signature whose second byte is the letter P.
  EXPECT_EQ(png[1], 'P');
  auto back = Texture::LoadMemory(png, &error);
  ASSERT_NE(back, nullptr) << error;
  EXPECT_EQ(back->GetPixel(3, 3), (Color32{200, 100, 50, 25}));
  EXPECT_EQ(back->GetPixel(0, 0), (Color32{1, 2, 3, 4}));
}

TEST(TextureTest, CreateFromPixelsChecksTheSizeAndEditsBumpTheGeneration) {
  const std::uint8_t rgba[] = {1, 2, 3, 4, 5, 6, 7, 8};
  auto t = Texture::Create(2, 1, rgba);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetPixel(1, 0), (Color32{5, 6, 7, 8}));
  EXPECT_EQ(t->GetPixel(2, 0), (Color32{0, 0, 0, 0}));  // outside
  // Three pixels need 3 * 1 * 4 = 12 bytes and the array has 8.
  EXPECT_EQ(Texture::Create(3, 1, rgba), nullptr);
  EXPECT_EQ(Texture::Create(0, 5), nullptr);
  const auto before = t->Generation();
  t->SetPixel(0, 0, Color32{});
  EXPECT_GT(t->Generation(), before);
}

TEST(TextureTest, LoadingWhatIsNoImageFailsWithAReason) {
  std::string error;
  EXPECT_EQ(Texture::LoadFile(TempDir() / "missing.png", &error), nullptr);
  EXPECT_NE(error.find("missing.png"), std::string::npos);

  const auto junk = TempDir() / "junk.png";
  std::ofstream(junk) << "not a picture";
  // Emptied so that the text checked below can only come from this load, not from the missing file
  // before it.
  error.clear();
  EXPECT_EQ(Texture::LoadFile(junk, &error), nullptr);
  EXPECT_FALSE(error.empty());

  const std::uint8_t bytes[] = {1, 2, 3};
  EXPECT_EQ(Texture::LoadMemory(bytes, &error), nullptr);
  EXPECT_EQ(Texture::LoadMemory({}, &error), nullptr);
}

TEST(TextureTest, AFilesPixelsGivenBackAreReadAgainWhenAskedForUntilChanged) {
  auto source = Texture::Create(4, 2, Color32{10, 20, 30, 255});
  source->SetPixel(3, 1, Color32{200, 100, 50, 128});
  const auto path = TempDir() / "release.png";
  std::string error;
  ASSERT_TRUE(source->SaveFile(path, &error)) << error;
  EXPECT_FALSE(source->CanReleasePixels()) << "made in memory: nothing to read again";

  auto t = Texture::LoadFile(path, &error);
  ASSERT_NE(t, nullptr) << error;
  const std::uint64_t generation = t->Generation();
  t->ReleasePixels();
  EXPECT_FALSE(t->HasPixels());
  EXPECT_EQ(t->Width(), 4);
  EXPECT_EQ(t->GetPixel(3, 1), (Color32{200, 100, 50, 128}));  // read from the file again
  EXPECT_TRUE(t->HasPixels());
  EXPECT_EQ(t->Generation(), generation) << "the same pixels: no upload needed";

  t->SetPixel(0, 0, Color32{1, 2, 3, 4});
  t->ReleasePixels();
  EXPECT_TRUE(t->HasPixels()) << "changed pixels are no longer the file's and stay";
  EXPECT_EQ(t->GetPixel(0, 0), (Color32{1, 2, 3, 4}));

  auto gone = Texture::LoadFile(path, &error);
  ASSERT_NE(gone, nullptr) << error;
  gone->ReleasePixels();
  std::filesystem::remove(path);
  EXPECT_EQ(gone->GetPixel(3, 1), (Color32{0, 0, 0, 0})) << "a file gone: transparent, not a crash";
  EXPECT_EQ(gone->Pixels().size(), 4U * 2U * 4U);
}

TEST(TextureTest, APngIsDecodedWhenItsPixelsAreFirstAskedForAndADamagedOneShowsTransparent) {
  auto source = Texture::Create(6, 3, Color32{10, 20, 30, 255});
  const auto path = TempDir() / "lazy.png";
  std::string error;
  ASSERT_TRUE(source->SaveFile(path, &error)) << error;
  auto t = Texture::LoadFile(path, &error);
  ASSERT_NE(t, nullptr) << error;
  EXPECT_EQ(t->Width(), 6);
  EXPECT_EQ(t->Height(), 3);
  EXPECT_FALSE(t->HasPixels()) << "the header gives the size; nothing is decoded yet";
  EXPECT_EQ(t->GetPixel(5, 2), (Color32{10, 20, 30, 255}));

  // The header stays whole, the compressed pixels after it do not.
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(bytes.size(), 40U);
  bytes.resize(40);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  platform::LogCapture log;
  auto damaged = Texture::LoadFile(path, &error);
  ASSERT_NE(damaged, nullptr) << error;
  EXPECT_EQ(damaged->Width(), 6);
  EXPECT_EQ(damaged->GetPixel(5, 2), (Color32{0, 0, 0, 0}));
  ASSERT_EQ(log.Entries().size(), 1U);
  EXPECT_NE(log.Entries()[0].text.find("lazy.png"), std::string::npos);
}

TEST(TextureTest, ScaledToFitKeepsTheAspectAndAveragesInsteadOfPickingPixels) {
  // One-pixel black and white stripes: any pixel-picking scaler gives pure black or white.
  const TexturePtr stripes = Texture::Create(2048, 1024, Color32{0, 0, 0, 255});
  for (int y = 0; y < 1024; ++y)
    for (int x = 1; x < 2048; x += 2) stripes->SetPixel(x, y, Color32{255, 255, 255, 255});
  std::string error;
  const TexturePtr small = Texture::ScaledToFit(stripes, 640, 640, &error);
  ASSERT_NE(small, nullptr) << error;
  EXPECT_EQ(small->Width(), 640);
  EXPECT_EQ(small->Height(), 320);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{321, 100}, std::pair{639, 319}}) {
    const Color32 c = small->GetPixel(x, y);
    EXPECT_NEAR(c.r, 127, 8) << x << "," << y;
    EXPECT_EQ(c.a, 255);
  }

  EXPECT_EQ(Texture::ScaledToFit(small, 640, 640), small) << "a picture that fits is kept as it is";
  const TexturePtr line = Texture::ScaledToFit(Texture::Create(3000, 2, Color32{9, 9, 9, 255}), 300, 300);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Width(), 300);
  EXPECT_EQ(line->Height(), 1) << "never thinner than a pixel";
}

}  // namespace
