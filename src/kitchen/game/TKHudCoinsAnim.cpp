#include "kitchen/game/TKHudCoinsAnim.h"

#include <utility>

#include "platform/device/Random.h"
#include "platform/scene/SceneObject.h"
#include "tween/NBezierCurve.h"

namespace tolu::kitchen::mirel {

void TKHudCoinsAnim::Animate(platform::Vec3 toPos, float delay, std::function<void()> onDone) {
  const platform::Vec2 to{toPos.x, toPos.y};
  const platform::Vec2 start = to + platform::Vec2{platform::Random::Range(StartOffsetMin, StartOffsetMax),
                                                   platform::Random::Range(StartOffsetMin, StartOffsetMax)};
  Fly(start, start + ControlOffset, to, FlightDuration, delay, std::move(onDone));
}

void TKHudCoinsAnim::Animate(platform::Vec3 fromPos, platform::Vec3 toPos, float delay, std::function<void()> onDone) {
  const platform::Vec2 to{toPos.x, toPos.y};
  const platform::Vec2 start = platform::Vec2{fromPos.x, fromPos.y} +
                               platform::Vec2{platform::Random::Range(-FromSpread, FromSpread),
                                              platform::Random::Range(-FromSpread, FromSpread)};
  const platform::Vec2 control = (start + to) * 0.5F + platform::Vec2{0.0F, FromArc};
  Fly(start, control, to, FromFlightDuration, delay, std::move(onDone));
}

void TKHudCoinsAnim::Fly(platform::Vec2 start, platform::Vec2 control, platform::Vec2 to, float duration, float delay,
                         std::function<void()> onDone) {
  const float z = GetTransform().Position().z;
  GetTransform().SetPosition({start.x, start.y, z});
  Owner().SetActive(true);
  _tw.emplace(0.0F, 1.0F, duration, delay);
  _tw->OnLerp.AddForever([this, start, control, to, z](float t) {
    const platform::Vec2 p = nuvo::NBezierCurve::Quadratic(start, control, to, t);
    GetTransform().SetPosition({p.x, p.y, z});
  });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)] {
    _tw.reset();
    Owner().SetActive(false);
    if (onDone) onDone();
  });
}

void TKHudCoinsAnim::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace tolu::kitchen::mirel
