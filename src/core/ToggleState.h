#pragma once
// An on/off flag that also reads as an index (1 on, 0 off), e.g. to pick one of two sprites.

namespace nuvo {

struct ToggleState {
  bool State = false;

  int Idx() const { return State ? 1 : 0; }
  void Toggle() { State = !State; }
};

}  // namespace nuvo
