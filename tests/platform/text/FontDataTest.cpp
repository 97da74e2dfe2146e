#include "platform/text/FontData.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text/TextRenderer.h"

namespace {

using platform::FontData;

// The game's font file as the system installs it opens in SDL_ttf from the bytes read; files that are
// no font are refused with a reason before SDL_ttf sees them.
TEST(FontDataTest, TheSystemFontIsReadWholeAndOpensFromMemory) {
  ASSERT_EQ(TTF_Init(), 0);
  std::string error;
  const std::vector<std::uint8_t> font = FontData::Load(platform::TextRenderer::kSystemDefaultFont, &error);
  ASSERT_FALSE(font.empty()) << error;
  EXPECT_EQ(font.size(), std::filesystem::file_size(platform::TextRenderer::kSystemDefaultFont));
  TTF_Font* face = TTF_OpenFontRW(SDL_RWFromConstMem(font.data(), static_cast<int>(font.size())), 1, 32);
  ASSERT_NE(face, nullptr) << TTF_GetError();
  EXPECT_GT(TTF_FontHeight(face), 0);
  TTF_CloseFont(face);
  TTF_Quit();
}

TEST(FontDataTest, AMissingOrEmptyFileIsRefusedWithAReason) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lk-font-data-test";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "empty.otf").close();
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {folder / "none.otf", "cannot open"}, {folder / "empty.otf", "is empty"}, {folder, "cannot open"}};
  for (const auto& [file, why] : cases) {
    std::string error;
    EXPECT_TRUE(FontData::Load(file, &error).empty()) << file;
    EXPECT_NE(error.find(why), std::string::npos) << file << ": " << error;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
