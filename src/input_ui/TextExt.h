#pragma once
// Short-hands on text labels: colour channels and alpha (clamped to [0, 1]). Setters return the label.

#include <span>

#include "platform/ui/TextLabel.h"

namespace nuvo {

struct TextExt {
  // Replaces the first values.size() channels in the order r, g, b, a (at most four).
  static platform::TextLabel& SetColor(platform::TextLabel& label, std::span<const float> values);
  static platform::TextLabel& SetAlpha(platform::TextLabel& label, float a);
  static float Alpha(const platform::TextLabel& label) { return label.color.a; }
};

}  // namespace nuvo
