/*
 * Derives the shorter and longer side from the screen's current width and height; 1080 by 1920
 * gives 1080, 1920 and a ratio of about 1.78.
 */
#include "input_ui/ScreenExtensions.h"

#include <algorithm>

#include "platform/device/Screen.h"

namespace nuvo {

float ScreenExtensions::AspectRatio() { return static_cast<float>(MaxLength()) / static_cast<float>(MinLength()); }

int ScreenExtensions::MinLength() { return std::min(platform::Screen::Width(), platform::Screen::Height()); }

int ScreenExtensions::MaxLength() { return std::max(platform::Screen::Width(), platform::Screen::Height()); }

}  // namespace nuvo
