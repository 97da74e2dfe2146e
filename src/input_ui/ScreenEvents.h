#pragma once
// What a screen manager reports as its screens come and go: the screen's id and whether the change is
// about to happen (Will…) or has happened (Did…). A plain screen reports both at once; an animated
// one reports Did… when its animation ends.

#include <string>

namespace nuvo {

enum class ShowState { WillShow = 0, DidShow = 1 };
enum class HideState { WillHide = 0, DidHide = 1 };

struct ShowEv {
  std::string ScreenId;
  ShowState State = ShowState::WillShow;

  bool IsWillShow() const { return State == ShowState::WillShow; }
  bool IsDidShow() const { return State == ShowState::DidShow; }
};

struct HideEv {
  std::string ScreenId;
  HideState State = HideState::WillHide;

  bool IsWillHide() const { return State == HideState::WillHide; }
  bool IsDidHide() const { return State == HideState::DidHide; }
};

}  // namespace nuvo
