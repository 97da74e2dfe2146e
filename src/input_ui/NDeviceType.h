#pragma once
// The kind of device the game runs on, as told by the screen's diagonal and shape.

namespace nuvo {

enum class NDeviceType { Tablet = 0, Phone = 1 };

}  // namespace nuvo
