#include "tween/NTweenProjectile.h"

#include <algorithm>
#include <utility>

namespace nuvo {

NTweenProjectile::NTweenProjectile(Options options) : _options(std::move(options)) {}

NTweenProjectile& NTweenProjectile::Launch() {
  if (_isLaunching) return *this;
  _isLaunching = true;
  _curPos = _options.From;
  _lerp.emplace(0.0F, 1.0F, _options.Duration, _options.StartDelay);
  // The listeners keep their own copies of the callbacks: the interpolation keeps its listeners
  // alive while it calls them, so a callback may destroy this projectile or launch it again.
  _lerp->OnLerp.AddForever([this, onLaunching = _options.OnLaunching](float t) {
    const float c = std::clamp(t, 0.0F, 1.0F);
    const float h = t - 0.5F;
    const Options& o = _options;
    const float arc = o.ArcHeight * (1.0F - 4.0F * h * h);  // 0 at both ends, ArcHeight half-way
    _curPos = {o.From.x + (o.To.x - o.From.x) * c, o.From.y + (o.To.y - o.From.y) * c + arc};
    if (onLaunching) onLaunching(LaunchEv{_curPos, t});
  });
  _lerp->OnDone.AddForever([this, onDone = _options.OnDone] {
    _isLaunching = false;
    _lerp.reset();  // the interpolation is calling us, and it touches nothing of itself after this
    if (onDone) onDone();
  });
  // Without a delay the interpolation fired its OnStart in its constructor, before this listener.
  _lerp->OnStart.AddForever([onStart = _options.OnStart] {
    if (onStart) onStart();
  });
  return *this;
}

void NTweenProjectile::Update(float dt) {
  if (_lerp) _lerp->Run(dt);
}

}  // namespace nuvo
