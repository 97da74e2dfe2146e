#pragma once
// Utils: the value helpers (UtilsCore.h) and the screen's aspect compared with a reference.

#include "input_ui/UtilsCore.h"
#include "platform/base/Math.h"

namespace nuvo::Utils {

// (reference width / reference height) / (screen width / screen height): above 1 on a screen
// narrower than the reference. 1 for a reference without height.
float AspectRatioScaler(platform::Vec2 reference);

}  // namespace nuvo::Utils
