/*
 * Edits a label's colour in place and hands the same label back.
 */
#include "input_ui/TextExt.h"

#include <cmath>

namespace nuvo {

platform::TextLabel& TextExt::SetColor(platform::TextLabel& label, std::span<const float> values) {
  float* channels[] = {&label.color.r, &label.color.g, &label.color.b, &label.color.a};
  // Two values change r and g while b and a stay; a fifth is ignored.
  for (std::size_t i = 0; i < values.size() && i < 4; ++i) *channels[i] = values[i];
  return label;
}

platform::TextLabel& TextExt::SetAlpha(platform::TextLabel& label, float a) {
  label.color.a = std::isnan(a) ? 0.0F : std::fmin(std::fmax(a, 0.0F), 1.0F);
  return label;
}

}  // namespace nuvo
