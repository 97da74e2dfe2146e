#include "content/kitchen/KitchenAmbience.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/kitchen/KitchenLayout.h"
#include "content/ui/Sprites.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tween/CEasings.h"

namespace content {
namespace {

using Motion = KitchenAmbience::Motion;
using Piece = KitchenAmbience::Piece;

// Where things stand at the counter's sides: the plant's pot and the soup pot's stool on the floor
// line, in front of the counter.
constexpr float kFloorY = 1064.0F;
constexpr float kLeftSideX = -150.0F;
constexpr float kRightSideX = 2070.0F;
constexpr int kSortSide = kSortCounter + 2;
constexpr int kSortWall = kSortBackground + 1;

// The props every kitchen has at its sides: a house plant (its pot, and its leaves swaying from the
// rim) on the left, a simmering soup pot with its steam on the right.
std::vector<Piece> SideProps(const char* pot) {
  return {{pot, {kLeftSideX, kFloorY}, kSortSide},
          {"kitchen/props/leaves", {kLeftSideX, kFloorY - 166.0F}, kSortSide - 1, Motion::Sway, 3.0F, 2.6F},
          {"kitchen/props/soup_pot", {kRightSideX, kFloorY}, kSortSide},
          {nullptr, {kRightSideX, kFloorY - 226.0F}, kSortSide + 1, Motion::Steam}};
}

std::vector<Piece> With(std::vector<Piece> pieces, std::initializer_list<Piece> more) {
  pieces.insert(pieces.end(), more);
  return pieces;
}

// The still props on the walls, each only where the screen shows it whole. Their pictures leave 8 px
// at the right and bottom for the soft shadow they cast, so a piece stands at its picture's centre:
// - on the back bench at the counter's sides (16:9 and wider), a shelf of the cuisine's jars on the
//   left and a menu board on the right, their feet behind the counter's top edge (y 600), below the
//   side windows and clear of the chef (x 270 and right) and the customer (x 1620 and left);
// - on the wall above the customer, between the right lamp (to x 1375), the pause button (from x
//   1540), the HUD's row (to y 114) and the customer's hair (from y 240): a picture, seen at every
//   shape.
constexpr platform::Vec2 kBenchLeft{130.0F, 545.0F};
constexpr platform::Vec2 kBenchRight{1790.0F, 545.0F};
constexpr platform::Vec2 kAboveCustomer{1455.0F, 176.0F};

// A still prop on the wall, shown only while it is whole on screen.
Piece Still(const char* sprite, platform::Vec2 at) {
  Piece piece{sprite, at, kSortWall + 1};
  piece.wholeOnly = true;
  return piece;
}

// A point of the reference screen in world units.
platform::Vec3 World(platform::Vec2 at) { return KitchenWorldPoint(at.x, at.y); }

// A puff's look over its life t (0 .. 1): from a quarter of the puff picture to two thirds as it
// rises, swaying a little, fading in quickly and out slowly.
constexpr float kPuffStartScale = 0.25F;
constexpr float kPuffEndScale = 0.65F;
constexpr float kPuffWobble = 10.0F;  // pixels either side
constexpr float kPuffAlpha = 0.85F;

}  // namespace

void KitchenAmbience::Puff::Apply() {
  const float t = age / PuffLife;
  const float wobble = kPuffWobble * std::sin(t * 2.0F * std::numbers::pi_v<float>);
  transform->SetLocalPosition(source + platform::Vec3{wobble / kKitchenPixelsPerUnit, PuffRise * t / kKitchenPixelsPerUnit, 0.0F});
  const float scale = kPuffStartScale + (kPuffEndScale - kPuffStartScale) * t;
  transform->SetLocalScale({scale, scale, 1.0F});
  sprite->color.a = kPuffAlpha * std::min(1.0F, 6.0F * t) * (1.0F - t);
}

void KitchenAmbience::Mover::Apply(float t) {
  const float side = 2.0F * nuvo::CEasings::Sinusoidal::InOut(t) - 1.0F;  // -1 .. 1
  if (motion == Motion::Sway) {
    transform->SetLocalRotation(amount * side);
  } else {
    transform->SetLocalPosition(rest + platform::Vec3{amount * side / kKitchenPixelsPerUnit, 0.0F, 0.0F});
  }
}

const std::vector<Piece>& KitchenAmbience::PiecesOf(std::string_view cuisine) {
  // Clouds drift in the side windows, whose skies the art leaves empty for them: two in each of the
  // American diner's, one in each round Chinese window (behind its ring and lattice, a prop of their
  // own) and one in each Mexican arch, passing before the sun. So that motion shows on every screen
  // shape, the diner's lamps, the Chinese lanterns and the Mexican string of peppers between chef,
  // bubble and customer sway and the Japanese tea cup by the chef steams. The American diner has its
  // sign above the customer already (in the background art), so its third still prop is a clock.
  static const std::vector<Piece> american =
      With(SideProps("kitchen/props/pot_american"),
           {{"kitchen/props/cloud", {-90.0F, 300.0F}, kSortWall, Motion::Drift, 40.0F, 7.0F},
            {"kitchen/props/cloud", {70.0F, 278.0F}, kSortWall, Motion::Drift, 35.0F, 9.0F, 2.0F},
            {"kitchen/props/cloud", {1850.0F, 296.0F}, kSortWall, Motion::Drift, 35.0F, 8.0F, 1.0F},
            {"kitchen/props/cloud", {2010.0F, 270.0F}, kSortWall, Motion::Drift, 40.0F, 10.0F, 3.0F},
            {"kitchen/props/lamp", {620.0F, 52.0F}, kSortWall, Motion::Sway, 2.0F, 3.4F},
            {"kitchen/props/lamp", {1290.0F, 52.0F}, kSortWall, Motion::Sway, 2.0F, 3.0F, 1.5F},
            Still("kitchen/props/shelf_american", kBenchLeft), Still("kitchen/props/board_american", kBenchRight),
            // high above the left window, where only a 21:9 screen reaches
            Still("kitchen/props/clock_american", {-6.0F, 102.0F})});
  static const std::vector<Piece> chinese =
      With(SideProps("kitchen/props/pot_chinese"),
           {{"kitchen/props/cloud", {-30.0F, 218.0F}, kSortWall, Motion::Drift, 24.0F, 8.0F},
            {"kitchen/props/moon_lattice", {-30.0F, 300.0F}, kSortWall + 1},
            {"kitchen/props/cloud", {1950.0F, 222.0F}, kSortWall, Motion::Drift, 24.0F, 9.0F, 2.5F},
            {"kitchen/props/moon_lattice", {1950.0F, 300.0F}, kSortWall + 1},
            {"kitchen/props/lantern", {620.0F, 53.0F}, kSortWall, Motion::Sway, 2.0F, 3.2F},
            {"kitchen/props/lantern", {1300.0F, 56.0F}, kSortWall, Motion::Sway, 2.0F, 3.6F, 1.2F},
            Still("kitchen/props/shelf_chinese", kBenchLeft), Still("kitchen/props/board_chinese", kBenchRight),
            Still("kitchen/props/picture_chinese", kAboveCustomer)});
  static const std::vector<Piece> japanese =
      With(SideProps("kitchen/props/pot_japanese"),
           {{nullptr, {653.0F, 318.0F}, kSortWall + 1, Motion::Steam}, Still("kitchen/props/shelf_japanese", kBenchLeft),
            Still("kitchen/props/board_japanese", kBenchRight), Still("kitchen/props/picture_japanese", kAboveCustomer)});
  static const std::vector<Piece> mexican =
      With(SideProps("kitchen/props/pot_mexican"),
           {{"kitchen/props/cloud", {-60.0F, 236.0F}, kSortWall, Motion::Drift, 45.0F, 9.0F},
            {"kitchen/props/cloud", {1940.0F, 244.0F}, kSortWall, Motion::Drift, 45.0F, 10.0F, 3.0F},
            {"kitchen/props/peppers", {1330.0F, 42.0F}, kSortWall, Motion::Sway, 3.0F, 3.0F},
            Still("kitchen/props/shelf_mexican", kBenchLeft), Still("kitchen/props/board_mexican", kBenchRight),
            Still("kitchen/props/sun_mexican", kAboveCustomer)});
  static const std::vector<Piece> none;
  if (cuisine == "american") return american;
  if (cuisine == "chinese") return chinese;
  if (cuisine == "japanese") return japanese;
  if (cuisine == "mexican") return mexican;
  return none;
}

void KitchenAmbience::Build(std::string_view cuisine) {
  if (_built) return;
  _built = true;
  int index = 0;
  for (const Piece& piece : PiecesOf(cuisine)) {
    platform::SceneObject& obj = Owner().GetScene().CreateObject("Prop" + std::to_string(index++), &Owner());
    obj.GetTransform().SetLocalPosition(World(piece.at));
    if (piece.motion == Motion::Steam) {
      for (int i = 0; i < PuffsPerSource; ++i) {
        platform::SceneObject& puffObj = Owner().GetScene().CreateObject("Puff" + std::to_string(i), &obj);
        auto& sr = puffObj.AddComponent<platform::SpriteRenderer>();
        sr.sprite = ui::LoadSprite("fx/puff", "kitchen steam");
        sr.sortingOrder = piece.order;
        Puff puff{&puffObj.GetTransform(), &sr, {}, PuffLife * static_cast<float>(i) / PuffsPerSource};
        puff.Apply();
        _puffs.push_back(puff);
      }
      continue;
    }
    auto& sr = obj.AddComponent<platform::SpriteRenderer>();
    sr.sprite = ui::LoadSprite(piece.sprite, "kitchen prop");
    sr.sortingOrder = piece.order;
    if (piece.wholeOnly) _wholeOnly.push_back(&sr);
    if (piece.motion != Motion::Sway && piece.motion != Motion::Drift) continue;
    auto mover = std::make_unique<Mover>();
    mover->transform = &obj.GetTransform();
    mover->motion = piece.motion;
    mover->amount = piece.amount;
    mover->rest = obj.GetTransform().LocalPosition();
    mover->swing = std::make_unique<nuvo::NPingPong>(0.0F, 1.0F, piece.period, piece.phase, -1);
    Mover* m = mover.get();
    mover->swing->Current.AddForever([m](float t) { m->Apply(t); });
    m->Apply(0.0F);
    _movers.push_back(std::move(mover));
  }
  FitToView();
}

const platform::Camera* KitchenAmbience::View() const { return camera != nullptr ? camera : platform::Camera::Main(); }

void KitchenAmbience::FitToView() {
  const platform::Camera* view = View();
  if (view == nullptr) return;
  _fittedView = view->ViewSize();
  const platform::Bounds shown = view->ViewBounds();
  for (platform::SpriteRenderer* sr : _wholeOnly) {
    const platform::Bounds b = sr->Bounds();
    sr->Owner().SetActive(b.Min().x >= shown.Min().x && b.Max().x <= shown.Max().x && b.Min().y >= shown.Min().y &&
                          b.Max().y <= shown.Max().y);
  }
}

void KitchenAmbience::Update(float dt) {
  if (!_wholeOnly.empty()) {
    const platform::Camera* view = View();
    if (view != nullptr && view->ViewSize() != _fittedView) FitToView();
  }
  for (const std::unique_ptr<Mover>& mover : _movers) mover->swing->Update(dt);
  for (Puff& puff : _puffs) {
    puff.age = std::fmod(puff.age + dt, PuffLife);
    puff.Apply();
  }
}

}  // namespace content
