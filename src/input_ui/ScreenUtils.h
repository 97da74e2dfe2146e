#pragma once
// The screen's shorter and longer sides as floats, pixels.

#include "input_ui/ScreenExtensions.h"

namespace nuvo {

struct ScreenUtils {
  static float MinResolution() { return static_cast<float>(ScreenExtensions::MinLength()); }
  static float MaxResolution() { return static_cast<float>(ScreenExtensions::MaxLength()); }
};

}  // namespace nuvo
