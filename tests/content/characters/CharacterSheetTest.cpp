// The contact sheet of the assembled characters, drawn by the game's renderer into SDL's software
// renderer and written to characters-sheet.png in the build folder: the four chefs, twenty random
// customers, the American chef's blink, mood and talking faces (with a served customer raising its
// hands, and the chef cooking), and every chef in each dress-up item of its cuisine.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterSceneFixture.h"
#include "content/characters/CustomerTemplate.h"
#include "content/characters/KitchenChefTemplate.h"
#include "kitchen/game/TKMCharacterAccessory.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/ToluCookCustomerEyes.h"
#include "kitchen/game/ToluCookCustomerMouth.h"
#include "kitchen/rules/TKGameConfig.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/draw/Renderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Screenshot.h"
#include "support/SoftwareScreen.h"

namespace {

using platform::SceneObject;
using tolu::kitchen::mirel::TKMConstants;

// Lays characters out on a grid, draws the scene once into a software screen, saves the picture
// and then checks chosen pixels of it. The grid constants fix both the picture's size and the
// camera's view, so Cell, which places characters, and At, which reads pixels, share one scale.
// SetUp builds on the base fixture's live scene, and TearDown puts the screen settings back. Poses
// and dress-up items must all be set before the drawing, because every pixel check reads that one
// shot.
constexpr float kCell = 3.2F;      // world units between characters in a row
constexpr float kRow = 5.1F;       // and between rows
constexpr int kColumns = 10;
constexpr int kRows = 6;
constexpr float kPixelsPerUnit = 62.5F;
constexpr platform::Color32 kCream{255, 244, 228, 255};

class CharacterSheetTest : public lktest::CharacterSceneFixture {
 protected:
  void SetUp() override {
    CharacterSceneFixture::SetUp();
    // The screen's size and density are shared by the whole program, so they are saved here and
    // restored in TearDown for the tests that follow.
    _screen = {platform::Screen::Width(), platform::Screen::Height()};
    _dpi = platform::Screen::Dpi();
    // The sheet comes to 10 * 3.2 * 62.5 = 2000 pixels wide and 6 * 5.1 * 62.5 = 1912.5 high, cut
    // to 1912.
    width = static_cast<int>(kColumns * kCell * kPixelsPerUnit);
    height = static_cast<int>(kRows * kRow * kPixelsPerUnit);
    platform::Screen::Set(width, height, 96);
    std::string screenError;
    ASSERT_TRUE(screen.Open(width, height, &screenError)) << screenError;
    SceneObject& cam = manager.ActiveScene()->CreateObject("Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cam.AddComponent<platform::Camera>();
    // An orthographic size is half the view's height: 15.3 units here, so all six rows fit and a
    // unit covers 62.5 pixels.
    camera.orthographicSize = kRows * kRow / 2.0F;
    camera.backgroundColor = platform::ToColor(kCream);
  }
  void TearDown() override {
    screen.Close();
    platform::Screen::Set(_screen.x, _screen.y, _dpi);
    CharacterSceneFixture::TearDown();
  }

  // The world position of a cell, rows from the top; a row of count characters, spread cells apart,
  // is centred.
  static platform::Vec3 Cell(int row, int column, int count = kColumns, float spread = 1.0F) {
    // Columns are measured from the middle of the row: four characters at a spread of 2 stand at
    // -9.6, -3.2, 3.2 and 9.6.
    const float x = (static_cast<float>(column) - static_cast<float>(count - 1) / 2.0F) * kCell * spread;
    // Row 0 has its centre at 2.5 * 5.1 = 12.75 and row 5 at -12.75, which puts the grid's middle
    // at the camera's.
    const float y = (static_cast<float>(kRows - 1) / 2.0F - static_cast<float>(row)) * kRow;
    return {x, y, 0.0F};
  }
  SceneObject& Place(const platform::TemplatePtr& templ, tolu::charbuilding::CharacterModelPtr model,
                     platform::Vec3 at) {
    SceneObject& root = Build(templ, std::move(model)).Owner();
    root.GetTransform().SetPosition(at);
    return root;
  }
  // The pixel under a world point.
  platform::Color32 At(const platform::Texture& shot, platform::Vec3 world) const {
    // Undoes the camera's view: the left edge is at -16 units and the top at 15.3, and y is
    // flipped because pixel rows run downwards. The world's origin falls on pixel (1000, 956).
    const int x = static_cast<int>((world.x + kColumns * kCell / 2.0F) * kPixelsPerUnit);
    const int y = static_cast<int>((kRows * kRow / 2.0F - world.y) * kPixelsPerUnit);
    return shot.GetPixel(x, y);
  }

  // Checks that the layer at path is drawn as its pixels multiplied by its tint: at a point of the
  // 512-pixel canvas where the layer is opaque and every layer drawn above it is clear all around.
  void ExpectTintMultiplies(const platform::Texture& shot, SceneObject& root, const std::string& path) {
    // The list comes in layer order, back to front, so whatever follows a renderer in it is drawn
    // over it.
    const auto renderers = root.GetComponentsInChildren<platform::SpriteRenderer>();
    const auto self = std::find(renderers.begin(), renderers.end(), SpriteAt(root, path.c_str()));
    // A wrong path gives a null renderer, which is not in the list, so that also stops here and
    // names the path.
    ASSERT_NE(self, renderers.end()) << path;
    const platform::Texture& pixels = *(*self)->sprite->GetTexture();
    auto alpha = [](const platform::SpriteRenderer* r, int x, int y) {
      // Layers that are not 512 pixels wide count as clear, since their pixels do not line up with
      // this canvas.
      return r->sprite && r->sprite->PixelSize().x == 512 ? r->sprite->GetTexture()->GetPixel(x, y).a : 0;
    };
    // The whole 9 by 9 patch has to qualify. The sheet shrinks the art from 100 to 62.5 pixels per
    // unit, so a drawn pixel may blend its neighbours, and an edge close by would spoil the
    // colour.
    auto clear = [&](int cx, int cy) {
      for (int y = cy - 4; y <= cy + 4; ++y)
        for (int x = cx - 4; x <= cx + 4; ++x) {
          if (pixels.GetPixel(x, y).a != 255) return false;
          for (auto above = self + 1; above != renderers.end(); ++above)
            if (alpha(*above, x, y) != 0) return false;
        }
      return true;
    };
    // Looks through the upper middle of the canvas at every third pixel and takes the first point
    // that qualifies. With the 4-pixel margin the reads stay well inside the 512 pixels.
    for (int y = 40; y < 240; y += 3) {
      for (int x = 150; x < 362; x += 3) {
        if (!clear(x, y)) continue;
        const platform::Color tint = (*self)->color;
        const platform::Color32 texel = pixels.GetPixel(x, y);
        // Texels are scaled to 0..1 before the tint is applied: a red of 200 under a tint of 0.5
        // becomes 0.392, or 100 again in bytes.
        const platform::Color32 expected = platform::ToColor32(
            {texel.r / 255.0F * tint.r, texel.g / 255.0F * tint.g, texel.b / 255.0F * tint.b, 1.0F});
        // The canvas centre, 255.5, lies on the character's root at 100 pixels per unit. Canvas
        // pixel (300, 100) is thus 0.445 units right and 1.555 up.
        const platform::Vec3 world = root.GetTransform().Position() +
                                     platform::Vec3((x - 255.5F) / 100.0F, (255.5F - y) / 100.0F, 0.0F);
        const platform::Color32 drawn = At(shot, world);
        // Six levels out of 255 leave room for rounding and for filtering when the art is scaled.
        auto near = [](int a, int b) { return std::abs(a - b) <= 6; };
        EXPECT_TRUE(near(drawn.r, expected.r) && near(drawn.g, expected.g) && near(drawn.b, expected.b))
            << path << " at canvas (" << x << ", " << y << "): drawn (" << int{drawn.r} << ", " << int{drawn.g} << ", "
            << int{drawn.b} << "), expected (" << int{expected.r} << ", " << int{expected.g} << ", " << int{expected.b}
            << ")";
        return;
      }
    }
    // Finding no usable point is a failure, so the check can't pass without having compared a
    // colour.
    ADD_FAILURE() << "no point shows " << path << " alone";
  }

  int width = 0;
  int height = 0;
  lktest::SoftwareScreen screen;

 private:
  platform::Vec2Int _screen;
  float _dpi = 0;
};

// Uses EXPECT because ASSERT can't be used in a function that returns a value. On a missing or
// unreadable file the failure is recorded and an empty configuration returned.
tolu::kitchen::TKGameConfig LoadShippedConfig() {
  const auto text = platform::Resources::LoadText("config/game");
  EXPECT_NE(text, nullptr);
  if (!text) return {};
  platform::JsonResult<tolu::kitchen::TKGameConfig> read = platform::FromJson<tolu::kitchen::TKGameConfig>(text->text);
  EXPECT_TRUE(read) << read.Error();
  return read.ValueOr({});
}

TEST_F(CharacterSheetTest, AssembledCharactersAreDrawnAndWrittenToASheet) {
  const auto& chefs = TKMConstants::GameCharacters();
  std::vector<SceneObject*> chefRoots;
  for (std::size_t i = 0; i < chefs.size(); ++i)
    chefRoots.push_back(&Place(content::KitchenChefTemplate(), chefs[i].second, Cell(0, static_cast<int>(i), 4, 2.0F)));
  // A fixed seed gives the same customers on each run, so sheets can be compared.
  platform::Random::Seed(1);
  for (int row = 1; row <= 2; ++row)
    for (int column = 0; column < kColumns; ++column)
      Place(content::CustomerTemplate(), TKMConstants::RandomCharModel(), Cell(row, column));

  // Each dress-up item of the shipped configuration on its cuisine's chef, eight to a row.
  std::vector<SceneObject*> dressed;
  const tolu::kitchen::TKGameConfig game = LoadShippedConfig();
  int item = 0;
  for (const tolu::kitchen::TKGameModeModel& mode : game.Modes()) {
    for (const tolu::kitchen::TKGameModeAccessoriesModel& accessory : mode.accessories) {
      // Item 9, for example, goes to row 5, column 1. At a spread of 1.2 the characters stand 3.84
      // units apart, so eight still fit the 32-unit width.
      SceneObject& chef = Place(content::KitchenChefTemplate(), TKMConstants::GetGameCharacter(mode.id),
                                Cell(4 + item / 8, item % 8, 8, 1.2F));
      // The slots start hidden, so inactive objects have to be included in the search.
      auto slots = chef.GetComponentsInChildren<tolu::kitchen::mirel::TKMCharacterAccessory>(true);
      tolu::kitchen::mirel::TKMCharacterAccessory::SetAccessories(slots, mode.id, accessory.accIds);
      int shown = 0;
      // A slot counts once it is both switched on and holding a picture, so an accessory id
      // without a slot or a sprite makes the total fall short.
      for (auto* slot : slots) shown += slot->Owner().ActiveSelf() && slot->srTarget->sprite ? 1 : 0;
      EXPECT_EQ(shown, static_cast<int>(accessory.accIds.size())) << mode.id << " " << accessory.id;
      dressed.push_back(&chef);
      ++item;
    }
  }
  // A seventeenth item would land in row 4 + 16 / 8 = 6, below the sheet's last row.
  ASSERT_LE(item, 16) << "two rows of eight hold the dress-up items";

  const auto american = TKMConstants::GetGameCharacter("american");
  auto talk = [](char frame) {
    return platform::Resources::Load<platform::Sprite>(std::string("chars/parts/mouth_talk_") + frame);
  };
  for (int column = 0; column < kColumns; ++column) {
    // Column 2 is a customer because raising the hands is an animation state that the chef doesn't
    // have.
    SceneObject& root = column == 2 ? Place(content::CustomerTemplate(), TKMConstants::RandomGirlCharModel(), Cell(3, column))
                                    : Place(content::KitchenChefTemplate(), american, Cell(3, column));
    auto* eyes = root.GetComponentInChildren<tolu::ToluCookCustomerEyes>(true);
    auto* mouth = root.GetComponentInChildren<tolu::ToluCookCustomerMouth>(true);
    switch (column) {
      // Columns 1 to 7 each get a face or a pose; the others keep the resting look for comparison.
      case 1: eyes->ShowFace(eyes->sprClose); break;
      case 2:
        eyes->ShowHappy();
        mouth->ShowFace(talk('c'));
        EXPECT_TRUE(root.GetComponent<platform::AnimationPlayer>()->Play(content::kStateRaiseHands, 0.4F));
        break;
      case 3: eyes->ShowWorry(); mouth->ShowWorry(); break;
      case 4: eyes->ShowAngry(); mouth->ShowAngry(); break;
      case 5: mouth->ShowFace(talk('a')); break;
      case 6: mouth->ShowFace(talk('b')); break;
      case 7:
        mouth->ShowFace(talk('c'));
        root.GetComponent<platform::AnimationPlayer>()->Play(content::kStateCook, 0.15F / 0.9F);
        break;
      default: break;
    }
  }

  std::string error;
  // The test steps no frame between posing and drawing, so a blink or the end of a movement
  // doesn't undo the poses.
  const platform::TexturePtr shot = screen.Draw(manager, platform::Camera::Main(), &error);
  ASSERT_NE(shot, nullptr) << error;
  EXPECT_TRUE(shot->SaveFile(LK_SHEET_PATH, &error)) << error;

  // Every chef covers the middle of its cell, and the space between two chefs is background.
  for (std::size_t i = 0; i < chefRoots.size(); ++i)
    EXPECT_NE(At(*shot, chefRoots[i]->GetTransform().Position()), kCream) << chefs[i].first;
  for (SceneObject* chef : dressed) EXPECT_NE(At(*shot, chef->GetTransform().Position()), kCream);
  // The first two chefs stand at x = -9.6 and -3.2, so the point between them is x = -6.4, pixel
  // (600, 159). Cream there shows that neither spills over and that the background was cleared.
  const platform::Vec3 gap = (chefRoots[0]->GetTransform().Position() + chefRoots[1]->GetTransform().Position()) * 0.5F;
  EXPECT_EQ(At(*shot, gap), kCream);
  // Skin and hair are their art times their tint, as the renderer multiplies.
  for (SceneObject* chef : chefRoots) {
    // The head and the front hair are two tinted layers at different depths, so the check passes
    // over different sets of covering layers.
    ExpectTintMultiplies(*shot, *chef, "Rig/Face/Head");
    ExpectTintMultiplies(*shot, *chef, "Rig/Face/HairFront");
  }
}

}  // namespace
