#pragma once
// One-axis scrolling by a finger with inertia, for a row of objects whose parent moves. The handler
// does not own the position: it reads it through CurValue and writes it through OnScroll, always
// clamped into [MinLimit, MaxLimit]. A drag moves the position by the finger's movement; releasing
// after a flick keeps it sliding at |delta| x Velocity units per second, slowing by 100 units per
// second each second, until it is slower than 0.01 units per second or reaches a limit.
//
// Positions are world units along the axis; Update takes the frame time in seconds.

#include <functional>

namespace tolu {

class ToluScrollHandler {
 public:
  struct Options {
    float MinLimit = 0.0F;
    float MaxLimit = 0.0F;
    // Units per second of inertia per unit of the last drag step.
    float Velocity = 25.0F;
    // The position now.
    std::function<float()> CurValue;
    // Takes the new position.
    std::function<void(float)> OnScroll;
  };

  // Units per second lost each second while sliding.
  static constexpr float Deceleration = 100.0F;
  // Below this speed (units per second) a slide ends.
  static constexpr float StopVelocity = 0.01F;
  // A release step of at most this many units starts no slide.
  static constexpr float MinFlick = 0.1F;

  ToluScrollHandler() = default;
  explicit ToluScrollHandler(Options options) : _options(std::move(options)) {}

  Options& GetOptions() { return _options; }
  const Options& GetOptions() const { return _options; }

  // Moves to `to` clamped into the limits; true when `to` lies strictly between them.
  bool Scroll(float to);
  // Scroll(CurValue + delta).
  void AddScroll(float delta);
  // A finger came down at pos: stops a slide and follows the finger from there.
  void OnFocus(float pos);
  // The finger moved to pos: the position follows by the movement. The very first drag event the
  // handler sees only records where the finger is (drag events start past the platform's threshold).
  void OnDrag(float pos);
  // The finger left; delta is the last drag step (previous minus current position): more than
  // MinFlick units either way starts a slide the same way.
  void OnUnfocus(float delta);
  // Stops a slide.
  void Clear() { _shouldScroll = false; }
  // Advances a slide by dt seconds.
  void Update(float dt);

  bool IsScrolling() const { return _shouldScroll; }
  bool IsFocus() const { return _isFocus; }
  // Units per second of the slide; meaningful while IsScrolling().
  float ScrollVelocity() const { return _scrollVelocity; }

 private:
  float Cur() const { return _options.CurValue ? _options.CurValue() : 0.0F; }

  Options _options;
  float _initVelocity = 0.0F;
  float _scrollVelocity = 0.0F;
  int _scrollDirection = 0;
  bool _shouldScroll = false;
  bool _hasDragged = false;
  bool _isFocus = false;
  float _lastDragPos = 0.0F;
};

}  // namespace tolu
