#include "input_ui/CAnimations.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"

namespace nuvo {

CAnimations::CAnimations(std::vector<AnimData> anims) {
  for (AnimData& a : anims) {
    // Copied out first, because the record holding the id is moved into the map by the same call.
    std::string key = a.id;
    _anims.emplace(std::move(key), std::move(a));
  }
}

CAnimations::CAnimations(std::initializer_list<AnimData> anims) : CAnimations(std::vector<AnimData>(anims)) {}

void CAnimations::Play(std::string_view id, std::function<void()> onDone) {
  const auto it = _anims.find(id);
  if (it == _anims.end()) {
    Stop();
    platform::Log::Error("Can't find anim with id={}", id);
    return;
  }
  ++_playSerial;
  _current = &it->second;
  _delay.reset();
  if (_current->delay.max > 0.0F) StartDelay();
  _frameTimer = Timer(_current->duration.GetRand());
  _index = 0;
  _loops = 0;
  _backwards = false;
  _onDone = std::move(onDone);
}

void CAnimations::StartDelay() {
  if (_current == nullptr || _current->delay.max <= 0.0F) return;
  _delay.emplace(_current->delay.GetRand());
  _delay->OnDone.AddForever([this] { _delay.reset(); });
}

void CAnimations::Stop() {
  ++_playSerial;
  _current = nullptr;
  _delay.reset();
  _onDone = nullptr;
}

void CAnimations::Update(float dt) {
  if (_current == nullptr) return;
  if (_delay) {
    _delay->UpdateTimer(dt);
    return;
  }
  const AnimData& anim = *_current;
  const int count = static_cast<int>(anim.sprites.size());
  if (!_frameTimer.UpdateTimer(dt)) {
    _frameTimer.Reset();
    _index += _backwards ? -1 : 1;
    if (anim.ShouldLoop()) {
      if (anim.pingPong) {
        // The index has already left the range here and the clamp below brings it back: with 3
        // frames it goes 2, 3, then 2 again, so an end frame is shown for two steps.
        if ((_backwards && _index < 0) || (!_backwards && _index >= count)) {
          _backwards = !_backwards;
          ++_loops;
          StartDelay();
        }
      } else if (_index >= count) {
        _index = 0;
        ++_loops;
        StartDelay();
      }
    }
    _index = std::clamp(_index, 0, std::max(count - 1, 0));
  }
  const auto finish = [this] {
    // Moved out before Stop clears it, so the callback can call Play and store a new one.
    std::function<void()> done = std::move(_onDone);
    Stop();
    if (done) done();
  };
  if (anim.loop > 0 && _loops > anim.loop) {
    finish();
    return;
  }
  if (count > 0) {
    const unsigned serial = _playSerial;
    CurSprite.Invoke(anim.sprites[static_cast<std::size_t>(_index)]);
    if (serial != _playSerial) return;  // the handler started or stopped an animation
  }
  if (anim.loop == 0 && _index >= count - 1) finish();
}

}  // namespace nuvo
