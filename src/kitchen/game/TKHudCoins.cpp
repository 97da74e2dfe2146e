#include "kitchen/game/TKHudCoins.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "core/ISceneStarter.h"
#include "kitchen/game/TKHudCoinsAnim.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace tolu::kitchen::mirel {

void TKHudCoins::Init(nuvo::ISceneStarter& starter, int initValue) {
  _sfx = starter.GetController<ISceneAudioController>(true);
  // Without this a repeated Init would leave the earlier coins behind under the root.
  for (TKHudCoinsAnim* old : _anims) old->Owner().Destroy();
  _anims.clear();
  if (templateAnim) {
    platform::SceneObject& top = Owner().Root();
    for (int i = 0; i < maxAnimCount; ++i) {
      platform::SceneObject& coin = platform::Instantiate(templateAnim, &top);
      auto* anim = coin.GetComponent<TKHudCoinsAnim>();
      if (anim == nullptr) {
        platform::Log::Error("TKHudCoins: the flying coin template has no TKHudCoinsAnim");
        coin.Destroy();
        break;
      }
      coin.SetActive(false);
      _anims.push_back(anim);
    }
  }
  _pulser = std::make_unique<ToluPulser>(GetTransform());
  SetCur(initValue);
}

void TKHudCoins::SetCur(int value) {
  _cur = value;
  if (txt != nullptr) txt->text = std::to_string(value);
}

void TKHudCoins::Add(int delta, std::function<void()> onDone) {
  SetCur(_cur + delta);
  AnimateAddCoins(delta, std::move(onDone));
}

void TKHudCoins::AnimateAddCoins(int delta, std::function<void()> onDone) { Fly(delta, std::move(onDone), nullptr); }

void TKHudCoins::AnimateAddCoins(int delta, std::function<void()> onDone, platform::Vec3 fromPos) {
  Fly(delta, std::move(onDone), &fromPos);
}

void TKHudCoins::Fly(int delta, std::function<void()> onDone, const platform::Vec3* fromPos) {
  const int cap = std::max(0, std::min(maxAnimCount, static_cast<int>(_anims.size())));
  const int n = std::clamp(delta, 0, cap);
  if (n == 0) {
    if (onDone) onDone();
    return;
  }
  const platform::Vec3 target = landing != nullptr ? landing->Position()
                                : txt != nullptr   ? txt->GetTransform().Position()
                                                   : GetTransform().Position();
  auto done = std::make_shared<std::function<void()>>(std::move(onDone));
  for (int i = 0; i < n; ++i) {
    const bool last = i == n - 1;
    auto land = [this, last, done] {
      if (_sfx != nullptr) _sfx->Play(SfxLand);
      if (_pulser) _pulser->Pulse();
      if (last && *done) (*done)();
    };
    TKHudCoinsAnim& coin = *_anims[static_cast<std::size_t>(i)];
    const float delay = static_cast<float>(i) * CoinInterval;
    if (fromPos != nullptr) {
      coin.Animate(*fromPos, target, delay, std::move(land));
    } else {
      coin.Animate(target, delay, std::move(land));
    }
  }
}

void TKHudCoins::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

}  // namespace tolu::kitchen::mirel
