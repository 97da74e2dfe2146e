#pragma once
// Tells tablets from phones by the screen's physical diagonal and shape.

#include "input_ui/NDeviceType.h"

namespace nuvo {

struct NDeviceTypeChecker {
  // sqrt((width / dpi)^2 + (height / dpi)^2), inches.
  static float DeviceDiagonalSizeInInches();
  // Tablet when the diagonal exceeds 6.5 inches and the aspect ratio (longer side / shorter) is below 2; else Phone.
  static NDeviceType GetDeviceType();
};

}  // namespace nuvo
