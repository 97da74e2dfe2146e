/*
 * Turns finger positions into position changes and, after a flick, a slowing slide. OnFocus,
 * OnDrag and OnUnfocus follow one touch; OnUnfocus may set a speed that Update then uses up. Drag
 * and slide both move through Scroll, which applies the limits.
 */
#include "characters/ToluScrollHandler.h"

#include <algorithm>
#include <cmath>

namespace tolu {

bool ToluScrollHandler::Scroll(float to) {
  // clamp with the limits the wrong way round would be undefined: keep the row at MaxLimit then.
  const float lo = std::min(_options.MinLimit, _options.MaxLimit);
  const float clamped = std::clamp(to, lo, _options.MaxLimit);
  if (_options.OnScroll) _options.OnScroll(clamped);
  // Tests the unclamped target, so landing exactly on a limit also ends a slide.
  return to > _options.MinLimit && to < _options.MaxLimit;
}

void ToluScrollHandler::AddScroll(float delta) { Scroll(Cur() + delta); }

void ToluScrollHandler::OnFocus(float pos) {
  _shouldScroll = false;
  _isFocus = true;
  _lastDragPos = pos;
}

void ToluScrollHandler::OnDrag(float pos) {
  if (!_isFocus) return;
  if (_hasDragged) {
    Scroll(Cur() - (_lastDragPos - pos));
  } else {
    _hasDragged = true;
  }
  _lastDragPos = pos;
}

void ToluScrollHandler::OnUnfocus(float delta) {
  if (_isFocus && std::fabs(delta) > MinFlick) {
    // A last step of 0.5 at the default Velocity gives 12.5 units per second, gone after about
    // 0.125 seconds.
    _scrollVelocity = std::fabs(delta) * _options.Velocity;
    _initVelocity = _scrollVelocity;
    _scrollDirection = delta > 0.0F ? 1 : -1;
    _shouldScroll = true;
  }
  _isFocus = false;
}

void ToluScrollHandler::Update(float dt) {
  if (!_shouldScroll) return;
  const bool inside = Scroll(Cur() - _scrollVelocity * static_cast<float>(_scrollDirection) * dt);
  _scrollVelocity -= Deceleration * dt;
  if (_scrollVelocity < StopVelocity || !inside) _shouldScroll = false;
}

}  // namespace tolu
