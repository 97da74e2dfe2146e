/*
 * Divides the reference aspect by the live screen's; a 1080 x 1920 reference on 1080 x 2400 gives
 * 0.5625 / 0.45 = 1.25.
 */
#include "input_ui/Utils.h"

#include "platform/device/Screen.h"

namespace nuvo::Utils {

float AspectRatioScaler(platform::Vec2 reference) {
  if (reference.y == 0.0F) return 1.0F;
  const float screen = static_cast<float>(platform::Screen::Width()) / static_cast<float>(platform::Screen::Height());
  return (reference.x / reference.y) / screen;
}

}  // namespace nuvo::Utils
