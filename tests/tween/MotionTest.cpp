// The free-standing motions: the Bezier mover and the curve formulas, the orbit, the wavy drift,
// the throw, and the from/to records.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "tween/LerpBezierModel.h"
#include "tween/LerpFloatModel.h"
#include "tween/LerpVec2Model.h"
#include "tween/NBezierCurve.h"
#include "tween/NTweenCircular.h"
#include "tween/NTweenProjectile.h"
#include "tween/NTweenWavy.h"

namespace nuvo {
namespace {

using platform::Vec2;

// Compares each component within 1e-5, because the curve, sine and cosine results carry float
// rounding; what names the failing case in a loop.
void ExpectNear(Vec2 got, Vec2 want, const std::string& what = {}) {
  EXPECT_NEAR(got.x, want.x, 1e-5F) << what;
  EXPECT_NEAR(got.y, want.y, 1e-5F) << what;
}

// The Bernstein forms, written out independently of the curve code.
Vec2 Bernstein2(Vec2 a, Vec2 b, Vec2 c, float t) {
  // The weights sum to 1 for any t, inside 0..1 or not: t = 0.5 gives 0.25, 0.5, 0.25 and t = 1.5
  // gives 0.25, -1.5, 2.25.
  const float u = 1.0F - t;
  return a * (u * u) + b * (2.0F * u * t) + c * (t * t);
}
Vec2 Bernstein3(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  const float u = 1.0F - t;
  return a * (u * u * u) + b * (3.0F * u * u * t) + c * (3.0F * u * t * t) + d * (t * t * t);
}

TEST(NBezierCurveFormulas, MatchTheBernsteinFormsWithoutClampingT) {
  const Vec2 a{0, 0}, b{1, 3}, c{4, -1}, d{6, 2};
  // The values outside 0..1 are what detect clamping: at t = 1.5 the quadratic is (7.5, -6.75),
  // while a clamped one would stop at c, (4, -1).
  for (float t : {-0.5F, 0.0F, 0.3F, 0.5F, 1.0F, 1.5F}) {
    const std::string at = " t=" + std::to_string(t);
    ExpectNear(NBezierCurve::Quadratic(a, b, c, t), Bernstein2(a, b, c, t), "quadratic" + at);
    ExpectNear(NBezierCurve::Cubic(a, b, c, d, t), Bernstein3(a, b, c, d, t), "cubic" + at);
  }
  ExpectNear(NBezierCurve::Quadratic(a, b, c, 1.0F), c);
}

// One curve's reports in order: "start", "t=...", positions as "(x,y)", "done".
struct CurveLog {
  std::vector<std::string> items;
  std::vector<Vec2> points;
  explicit CurveLog(NBezierCurve& curve) {
    curve.OnStart.AddForever([this] { items.emplace_back("start"); });
    curve.Time.AddForever([this](float p) { items.push_back("t=" + std::to_string(p)); });
    curve.Cur.AddForever([this](Vec2 p) {
      items.emplace_back("cur");
      points.push_back(p);
    });
    curve.OnDone.AddForever([this] { items.emplace_back("done"); });
  }
};

TEST(NBezierCurve, MovesOnTheFirstUpdateWithoutDelayAndFollowsTheArc) {
  const Vec2 from{0, 0}, to{4, 0}, control{2, 4};  // the control point is absolute
  NBezierCurve curve(from, to, control, 1.0F, 0.0F);
  CurveLog log(curve);
  std::vector<bool> results;
  for (int i = 0; i < 6; ++i) results.push_back(curve.Update(0.25F));
  EXPECT_EQ(log.items, (std::vector<std::string>{"start", "t=0.250000", "cur", "t=0.500000", "cur",
                                                 "t=0.750000", "cur", "t=1.000000", "cur",  // at 1 s
                                                 "t=1.000000", "cur", "done"}));
  // The fourth step brings elapsed to exactly 1 s and still counts as running. The fifth reports
  // the end again, fires OnDone and returns false; the sixth reports nothing.
  EXPECT_EQ(results, (std::vector<bool>{true, true, true, true, false, false}));
  ASSERT_EQ(log.points.size(), 5U);
  for (int i = 0; i < 4; ++i) {
    const float t = 0.25F * static_cast<float>(i + 1);
    // The constructor takes from, to, control, but the formula wants the control point in the
    // middle. At t = 0.5 this gives 0.5 * (2, 4) + 0.25 * (4, 0) = (2, 2).
    ExpectNear(log.points[static_cast<std::size_t>(i)], Bernstein2(from, control, to, t), std::to_string(t));
  }
  // Compared exactly: the last report must be the end point itself, not a rounded result of the
  // formula.
  EXPECT_EQ(log.points.back(), to);
  EXPECT_FALSE(curve.IsRunning());
}

// Unlike the interpolations, the frame that ends the delay moves too, by its whole dt.
TEST(NBezierCurve, TheFrameThatEndsTheDelayAlsoMoves) {
  NBezierCurve curve({0, 0}, {1, 0}, {0.5F, 1}, 1.0F, 0.5F);
  CurveLog log(curve);
  EXPECT_TRUE(curve.Update(0.25F));
  EXPECT_TRUE(curve.Update(0.25F));  // elapsed equal to the delay still waits
  EXPECT_TRUE(log.items.empty());
  // Elapsed is now 0.75, past the 0.5 s delay. The reported t is 0.25, the full dt, although the
  // delay had no time left to use up.
  EXPECT_TRUE(curve.Update(0.25F));
  EXPECT_EQ(log.items, (std::vector<std::string>{"start", "t=0.250000", "cur"}));
}

TEST(NBezierCurve, DoneCompletesOnceEvenDuringTheDelay) {
  NBezierCurve curve({0, 0}, {3, 1}, {1, 1}, 1.0F, 0.5F);
  CurveLog log(curve);
  curve.Update(0.1F);
  // Only 0.1 s of the 0.5 s delay has passed, so OnStart has not fired. The first call reports the
  // end and finishes; the second must add nothing.
  curve.Done();
  curve.Done();
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(curve.Update(0.25F));
  // No start after the end, and a single end.
  EXPECT_EQ(log.items, (std::vector<std::string>{"t=1.000000", "cur", "done"}));
  EXPECT_EQ(log.points.back(), (Vec2{3, 1}));
}

TEST(NBezierCurve, AListenerMayDestroyTheCurve) {
  std::optional<NBezierCurve> curve(std::in_place, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}, 0.5F, 0.0F);
  int dones = 0;
  curve->OnDone.AddForever([&] {
    ++dones;
    curve.reset();
  });
  for (int i = 0; i < 10 && curve; ++i) curve->Update(0.2F);
  EXPECT_EQ(dones, 1);
  EXPECT_FALSE(curve.has_value());

  std::optional<NBezierCurve> early(std::in_place, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}, 0.5F, 0.0F);
  early->Time.AddForever([&](float) { early.reset(); });  // before the position of the same step
  EXPECT_FALSE(early->Update(0.1F));
  EXPECT_FALSE(early.has_value());
}

TEST(NTweenCircular, OrbitsTheCentreAndTurnsEvenUnheard) {
  const float quarter = std::numbers::pi_v<float> / 2.0F;
  NTweenCircular orbit({1.0F, 1.0F}, 2.0F, quarter);  // a quarter turn per second
  orbit.Update(1.0F);                                  // nobody listens: the angle still moves
  std::vector<Vec2> points;
  orbit.OnLerp.AddForever([&](Vec2 p) { points.push_back(p); });
  for (int i = 0; i < 4; ++i) orbit.Update(1.0F);
  ASSERT_EQ(points.size(), 4U);
  ExpectNear(points[0], {-1.0F, 1.0F}, "half a turn");
  ExpectNear(points[1], {1.0F, -1.0F});
  ExpectNear(points[2], {3.0F, 1.0F});
  ExpectNear(points[3], {1.0F, 3.0F});
  EXPECT_NEAR(orbit.Angle(), 5.0F * quarter, 1e-5F);  // never wrapped

  NTweenCircular origin(1.0F, -quarter);  // centred on (0, 0), clockwise
  Vec2 last;
  origin.OnLerp.AddForever([&](Vec2 p) { last = p; });
  origin.Update(1.0F);
  ExpectNear(last, {0.0F, -1.0F});
}

TEST(NTweenWavy, AddsTheWaveOfTheGameClockAcrossTheDirectionOfTravel) {
  double clock = 0.25;
  NTweenWavy::SetClock([&clock] { return clock; });
  struct Case {
    NTweenWavy::Direction dir;
    Vec2 want;  // from (1, 2) after a frame of 0.5 s at T = 0.25
  };
  const float d = 0.1F * std::sin(0.25F * 2.0F);
  for (const Case& c : {Case{NTweenWavy::Direction::Horizontal, {2.5F, 2.0F + d}},
                        Case{NTweenWavy::Direction::Vertical, {1.0F + d, 3.5F}}}) {
    Vec2 pos{1.0F, 2.0F};
    NTweenWavy wavy({c.dir, 0.1F, 2.0F, 3.0F, [&pos] { return pos; }});
    wavy.CurPos.AddForever([&pos](Vec2 p) { pos = p; });
    wavy.Update(0.5F);
    ExpectNear(pos, c.want);
    wavy.Update(0.5F);  // written back, so the offsets add up
    ExpectNear(pos, c.want + (c.want - Vec2{1.0F, 2.0F}));
  }

  NTweenWavy noPos({});  // no position source: nothing to report
  int reports = 0;
  noPos.CurPos.AddForever([&](Vec2) { ++reports; });
  noPos.Update(0.1F);
  EXPECT_EQ(reports, 0);
  NTweenWavy::SetClock({});
  EXPECT_GE(NTweenWavy::GameTime(), 0.0);
}

TEST(NTweenProjectile, FliesAParabolaAndCanBeLaunchedAgainOnlyAfterLanding) {
  std::vector<Vec2> path;
  std::vector<float> progress;
  int dones = 0;
  int starts = 0;
  NTweenProjectile::Options o;
  o.From = {0, 0};
  o.To = {4, 0};
  o.Duration = 1.0F;
  o.ArcHeight = 2.0F;
  o.OnLaunching = [&](const NTweenProjectile::LaunchEv& ev) {
    path.push_back(ev.Pos);
    progress.push_back(ev.LerpProgress);
  };
  o.OnDone = [&] { ++dones; };
  o.OnStart = [&] { ++starts; };
  NTweenProjectile shot(o);
  shot.Update(0.25F);  // not launched: nothing
  EXPECT_TRUE(path.empty());

  EXPECT_EQ(&shot.Launch(), &shot);
  EXPECT_EQ(shot.CurrentPos(), (Vec2{0, 0}));
  shot.Update(0.25F);
  shot.Update(0.25F);
  // If this restarted the flight, the next progress would be 0.25 again instead of 0.75.
  shot.Launch();  // in flight: changes nothing
  for (int i = 0; i < 4; ++i) shot.Update(0.25F);
  // The height follows 4 * ArcHeight * t * (1 - t): at t = 0.25 that is 4 * 2 * 0.1875 = 1.5. The
  // landing point comes twice, once when elapsed equals the duration and once on the step that
  // finishes.
  const std::vector<Vec2> arc = {{1, 1.5F}, {2, 2}, {3, 1.5F}, {4, 0}, {4, 0}};
  ASSERT_EQ(path.size(), arc.size());
  for (std::size_t i = 0; i < arc.size(); ++i) ExpectNear(path[i], arc[i], std::to_string(i));
  EXPECT_EQ(progress, (std::vector<float>{0.25F, 0.5F, 0.75F, 1.0F, 1.0F}));
  EXPECT_EQ(dones, 1);
  EXPECT_EQ(starts, 0);  // no delay, no OnStart
  EXPECT_FALSE(shot.IsLaunching());

  path.clear();
  shot.Launch();  // a new flight from From
  shot.Update(0.25F);
  ASSERT_EQ(path.size(), 1U);
  ExpectNear(path[0], {1, 1.5F});
}

TEST(NTweenProjectile, ADelayedThrowStartsLaterAndItsOnDoneMayRelaunch) {
  int starts = 0;
  int flights = 0;
  // Declared before the options because OnDone reaches the projectile through it, both to launch
  // again and to destroy it.
  std::optional<NTweenProjectile> shot;
  NTweenProjectile::Options o;
  o.To = {1, 0};
  o.Duration = 0.5F;
  o.StartDelay = 0.25F;
  o.OnStart = [&] { ++starts; };
  o.OnDone = [&] {
    if (++flights == 2) {
      shot.reset();  // the owner drops it from its own callback
    } else {
      // Launch does nothing in flight, so this works only if the flight is already over when
      // OnDone fires. The delay applies again, hence two OnStart calls.
      shot->Launch();
    }
  };
  shot.emplace(o);
  shot->Launch();
  for (int i = 0; i < 20 && shot; ++i) shot->Update(0.25F);
  EXPECT_EQ(flights, 2);
  EXPECT_EQ(starts, 2);
  EXPECT_FALSE(shot.has_value());
}

TEST(LerpModels, StraightOnesClampAndTheArcExtrapolates) {
  EXPECT_FLOAT_EQ(LerpFloatModel(2.0F, 4.0F).Cur(0.25F), 2.5F);
  EXPECT_FLOAT_EQ(LerpFloatModel(2.0F, 4.0F).Cur(1.5F), 4.0F);
  EXPECT_FLOAT_EQ(LerpFloatModel(2.0F, 4.0F).Cur(-1.0F), 2.0F);
  EXPECT_EQ(LerpVec2Model({0, 0}, {2, 4}).Cur(1.5F), (Vec2{2, 4}));
  ExpectNear(LerpVec2Model({0, 0}, {2, 4}).Cur(0.5F), {1, 2});

  // The third argument is an offset from the midpoint, unlike the absolute control point of
  // NBezierCurve.
  const LerpBezierModel arc({0, 0}, {2, 0}, {1, 1});  // control: midpoint (1, 0) + (1, 1) = (2, 1)
  ExpectNear(arc.Cur(0.5F), {1.5F, 0.5F});
  ExpectNear(arc.Cur(1.5F), Bernstein2({0, 0}, {2, 1}, {2, 0}, 1.5F));
  // At t = 1.5 the arc is at (1.5, -1.5), about 1.58 from To.
  EXPECT_GT(Vec2::Distance(arc.Cur(1.5F), arc.To), 0.1F);  // past To, not clamped
}

}  // namespace
}  // namespace nuvo
