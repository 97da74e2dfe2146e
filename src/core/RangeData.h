#pragma once
// A float range for tunable durations, delays and speeds (seconds or world units per second). The
// two public fields are the editor and document data; the range is clamped once, on the first draw,
// to 0 <= min <= max <= 1000, and the clamp is written back into the record.

namespace nuvo {

struct RangeData {
  float min = 0.0F;
  float max = 0.0F;

  RangeData() = default;
  // A fixed value: min = max = def.
  explicit RangeData(float def) : min(def), max(def) {}
  RangeData(float min_, float max_) : min(min_), max(max_) {}

  // A uniform value in [min, max), or max when the two ends are approximately equal. Clamps first.
  float GetRand();

 private:
  void ClampOnce();

  bool _hasClamped = false;
};

}  // namespace nuvo
