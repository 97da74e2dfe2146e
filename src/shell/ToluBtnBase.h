#pragma once
// The shared library's plain button: a UI tappable that presses in to 0.95 and runs its action on a
// tap released inside.

#include <functional>

#include "input_ui/NTappableUI.h"

namespace tolu {

class ToluBtnBase : public nuvo::NTappableUI {
 public:
  static constexpr float PressedScale = 0.95F;
  static constexpr float ReleasedScale = 1.0F;

  // Enables the button for taps seen through camera (nullptr: screen pixels are world units) and adds
  // the press feedback; onTap (may be empty) runs on every tap released inside. Call once.
  void InitBtn(platform::Camera* camera, std::function<void()> onTap);
};

}  // namespace tolu
