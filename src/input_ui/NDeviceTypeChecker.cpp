/*
 * Sorts the device into tablet or phone from the screen's pixel size, density and shape.
 */
#include "input_ui/NDeviceTypeChecker.h"

#include <cmath>

#include "input_ui/ScreenExtensions.h"
#include "platform/device/Screen.h"

namespace nuvo {

float NDeviceTypeChecker::DeviceDiagonalSizeInInches() {
  const float dpi = platform::Screen::Dpi();
  const float w = static_cast<float>(platform::Screen::Width()) / dpi;
  const float h = static_cast<float>(platform::Screen::Height()) / dpi;
  return std::sqrt(w * w + h * h);
}

NDeviceType NDeviceTypeChecker::GetDeviceType() {
  // A 1600 x 1200 screen at 200 dpi measures 8 by 6 inches, so its diagonal is 10 and its ratio
  // 1.33: a tablet.
  return DeviceDiagonalSizeInInches() > 6.5F && ScreenExtensions::AspectRatio() < 2.0F ? NDeviceType::Tablet
                                                                                      : NDeviceType::Phone;
}

}  // namespace nuvo
