#include "kitchen/game/TKMEndingHeartAnim.h"

#include <utility>

#include "platform/device/Random.h"
#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {

void TKMEndingHeartAnim::Animate(platform::Vec3 fromPos, platform::Vec3 toPos, float delay,
                                 std::function<void()> onDone) {
  platform::Transform& tr = GetTransform();
  tr.SetPosition(fromPos);
  _tw.emplace(0.0F, 1.0F, FlightSeconds, delay);
  _tw->OnLerp.AddForever([&tr, fromPos, toPos](float t) {
    const platform::Vec3 control =
        fromPos + platform::Vec3{platform::Random::Range(-1.0F, 1.0F), platform::Random::Range(-1.0F, 1.0F), 0.0F};
    const float u = 1.0F - t;
    tr.SetPosition(fromPos * (u * u) + control * (2.0F * u * t) + toPos * (t * t));
  });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)] {
    _tw.reset();
    Owner().SetActive(false);
    if (onDone) onDone();
  });
}

void TKMEndingHeartAnim::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace tolu::kitchen::mirel
